# The two commands of the project: `make run` and `make test`.
# Both install what is missing, configure through a CMake preset and build.
JOBS ?= $(shell nproc)

.PHONY: run test deps build-dev build-asan format clean

deps:
	@scripts/install-deps

build-dev: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

build-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

run: build-dev
	./build/dev/src/app/velmora

test: build-asan
	ctest --preset asan -j $(JOBS)

format:
	find src tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
