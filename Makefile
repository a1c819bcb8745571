# The two commands of the project: `make run` and `make test`.
# Both install what is missing, configure through a CMake preset and build.
JOBS ?= $(shell nproc)

.PHONY: run test deps build-dev build-release build-asan format clean

deps:
	@scripts/install-deps

build-dev: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

# The game as players get it: optimised, and only what it needs to run.
build-release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target velmora velmora_audio_assets

build-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

run: build-release
	./build/release/src/app/velmora

test: build-asan
	ctest --preset asan -j $(JOBS)

format:
	find src tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
