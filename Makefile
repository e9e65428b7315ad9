# Thin wrapper over CMake + Ninja. `make play` builds what plays and starts a game, `make test`
# builds everything and runs every test.
BUILD ?= build
CMAKE_EXTRA ?=
# `make fuzz`: the fuzz harnesses, built with clang in a tree of their own, each run this long.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
DEBIAN_PACKAGES := cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev \
                   libpng-dev xvfb xdotool imagemagick xauth clang libclang-rt-dev clang-format

.PHONY: all deps configure play test fuzz format format-check clean

all: configure
	cmake --build $(BUILD)

deps:
	@missing=""; for p in $(DEBIAN_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing >/dev/null; \
	  else \
	    echo "missing Debian packages; run: sudo apt-get install -y$$missing"; exit 1; \
	  fi; \
	fi

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_EXTRA)

# Only what plays: no test or benchmark is built before the first game.
play: configure
	@echo "Building the game (the first time takes about five minutes; [done/total] shows how far it is)"
	@cmake --build $(BUILD) --target play_programs
	@if [ -x $(BUILD)/bin/zantor ]; then $(BUILD)/bin/zantor; \
	else echo "the launcher zantor is not built yet"; exit 1; fi

test: all
	cd $(BUILD) && ctest --output-on-failure -j$$(nproc)

fuzz: deps
	@[ -f $(FUZZ_BUILD)/build.ninja ] || CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZ=ON
	cmake --build $(FUZZ_BUILD) --target fuzzers
	fuzz/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The C++ sources in the style of .clang-format: `format` rewrites them, `format-check` (CI) names
# every file it would change and fails.
format: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format -i --style=file

format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror --style=file

clean:
	rm -rf $(BUILD)
