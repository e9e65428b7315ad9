# Thin wrapper over CMake + Ninja. `make play` starts a game, `make test` runs every test.
BUILD ?= build
CMAKE_EXTRA ?=
DEBIAN_PACKAGES := cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev \
                   libpng-dev xvfb xdotool imagemagick xauth

.PHONY: all deps configure play test clean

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

play: all
	@if [ -x $(BUILD)/bin/zantor ]; then $(BUILD)/bin/zantor; \
	else echo "the launcher zantor is not built yet"; exit 1; fi

test: all
	cd $(BUILD) && ctest --output-on-failure -j$$(nproc)

clean:
	rm -rf $(BUILD)
