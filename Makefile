# The two commands of the project: `make run` and `make test`.
# Both install what is missing, configure through a CMake preset and build.
JOBS ?= $(shell nproc)

.PHONY: run test soak fuzz package deps build-dev build-release build-asan build-fuzz format clean

deps:
	@scripts/install-deps

build-dev:
	@scripts/install-deps test
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

# The game as players get it: optimised, and only what it needs to run.
build-release:
	@scripts/install-deps run
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target velmora velmora_audio_assets

build-asan:
	@scripts/install-deps test
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

run: build-release
	./build/release/src/app/velmora

test: build-asan
	ctest --preset asan -j $(JOBS)

# Random play over every scene and battles under the sanitizers.
SOAK_FRAMES ?= 1000000
soak: build-asan
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	VELMORA_ASSETS=build/asan/assets:assets ./build/asan/tests/velmora-soak $(SOAK_FRAMES)

# Every fuzz target for FUZZ_SECONDS each; findings land in build/fuzz/findings.
FUZZ_SECONDS ?= 60
build-fuzz:
	@scripts/install-deps fuzz
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)

fuzz: build-fuzz
	scripts/fuzz $(FUZZ_SECONDS)

# The .deb of the release build, in build/release.
package:
	@scripts/install-deps package
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	cd build/release && cpack -G DEB

format:
	find src tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
