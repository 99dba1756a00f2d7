# Set-up, build and tests on a fresh Debian 12 machine.
BUILD ?= build
CMAKE_FLAGS ?=
PACKAGES := cmake ninja-build g++ libgtest-dev libgmock-dev qt6-base-dev qt6-base-dev-tools \
            libgl-dev libicu-dev libglib2.0-bin desktop-file-utils shared-mime-info appstream fonts-dejavu-core
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build test run clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j$$(nproc)

run: build
	./$(BUILD)/src/vetrano $(ARGS)

clean:
	rm -rf $(BUILD)
