# SPDX-License-Identifier: GPL-3.0-or-later
# Set-up, build and tests on a fresh Debian 12 machine.
BUILD ?= build
CMAKE_FLAGS ?=
PACKAGES := cmake ninja-build g++ libgtest-dev libgmock-dev qt6-base-dev qt6-base-dev-tools \
            libgl-dev libicu-dev libcli11-dev libglib2.0-bin desktop-file-utils shared-mime-info appstream \
            fonts-dejavu-core python3 qt6-l10n-tools qt6-translations-l10n dpkg-dev lintian
CHECK_PACKAGES := clang libclang-rt-14-dev
BUNDLE_PACKAGES := qt6-wayland patchelf
BUNDLE_CHECK_PACKAGES := mmdebstrap
VERSION := $(shell sed -n '/^project/s/.*VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
FUZZ_TIME ?= 60
FUZZERS := ini prefs key_names commands_library scripts_library key_values config_import config_check \
           steam_home
# The longest input of a target, where libFuzzer's 4096 would only make runs slower: a config
# import reaches every kind of line in a kilobyte (its round trip imports whole configs anyway),
# a Steam home every step in two; a preferences file holds its whole layout in four (said, so that
# a longer file found in the corpus does not raise it).
FUZZ_MAX_LEN := prefs=4096 config_import=1024 steam_home=2048

.PHONY: deps check-deps configure build test run clean fuzz fuzz-build fuzz-merge sanitize bench package \
        package-check bundle bundle-check package-install-check

define install_missing
	@missing=$$(for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

check-deps: deps
	$(call install_missing,$(CHECK_PACKAGES))

# Configures the build folder $(1) with the flags $(2) and CMAKE_FLAGS: when it has no build yet, or
# when CMAKE_FLAGS is given and differs from the one it was configured with; then afresh, so that a
# flag left out is gone too. Without CMAKE_FLAGS an existing build keeps its configuration.
define configure_in
	@if [ ! -f $(1)/build.ninja ] || { [ "$(origin CMAKE_FLAGS)" != file ] && \
	    [ "$$(cat $(1)/cmake-flags 2>/dev/null)" != '$(CMAKE_FLAGS)' ]; }; then \
	  cmake --fresh -S . -B $(1) -G Ninja $(2) $(CMAKE_FLAGS) && echo '$(CMAKE_FLAGS)' >$(1)/cmake-flags; \
	fi
endef

configure: deps
	$(call configure_in,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo)

build: configure
	cmake --build $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j$$(nproc)
	$(MAKE) --no-print-directory package-check BUILD=$(BUILD)

# The Debian package of the build, vetrano_VERSION_ARCH.deb in $(BUILD), with no lintian error or
# warning.
package: build
	cd $(BUILD) && rm -f vetrano_*.deb && { cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; exit 1; }; }
	@out=$$(lintian --fail-on error,warning $(BUILD)/vetrano_*.deb 2>&1) || { echo "$$out"; exit 1; }; \
	echo "$$out" | grep -v "root privileges" || true
	@echo "package: $$(ls $(BUILD)/vetrano_*.deb)"

# The package unpacked into a throwaway folder, never installed: its desktop files validate, and
# its program runs from there and finds its data there.
package-check: package
	@set -e; d=$$(mktemp -d); trap 'rm -rf "$$d"' EXIT; \
	dpkg-deb -x $(BUILD)/vetrano_*.deb "$$d"; \
	desktop-file-validate "$$d/usr/share/applications/vetrano.desktop"; \
	appstreamcli validate --no-net "$$d/usr/share/metainfo/org.example.vetrano.metainfo.xml" >/dev/null; \
	"$$d/usr/bin/vetrano" --help >/dev/null; "$$d/usr/bin/vetrano" --version >/dev/null; \
	test -f "$$d/usr/share/bash-completion/completions/vetrano"; \
	"$$d/usr/bin/vetrano" --make-config -o "$$d/check.cfg"; \
	grep -q "^unbindall" "$$d/check.cfg"; \
	for f in my_binds.txt commands.hlc scripts.vtrc commands.ru.hlc scripts.ru.vtrc; do test -f "$$d/usr/libexec/vetrano/../../share/vetrano/$$f"; done; \
	echo "package-check: unpacked, validated, ran"

# The portable bundle, vetrano-VERSION-x86_64.tar.gz in $(BUILD): the programs with the libraries
# and Qt plugins a desktop system's base lacks.
bundle: build
	$(call install_missing,$(BUNDLE_PACKAGES))
	packaging/bundle/make-bundle.sh $(BUILD) $(VERSION)

# The bundle unpacked and run in minimal Debian 13 and Debian 12 roots without Qt (as root).
bundle-check: bundle
	$(call install_missing,$(BUNDLE_CHECK_PACKAGES))
	packaging/bundle/check-bundle.sh $(BUILD) $(BUILD)/vetrano-$(VERSION)-x86_64.tar.gz

# The package installed in a minimal Debian 12 root, as a player installs it (as root): no desktop
# entry in the home, and xdg-open of a preferences file starts the program.
package-install-check: package
	$(call install_missing,$(BUNDLE_CHECK_PACKAGES))
	packaging/check-package-install.sh $(BUILD) $$(ls $(BUILD)/vetrano_*.deb)

run: build
	./$(BUILD)/src/vetrano $(ARGS)

# Every figure of the benchmark as a ratio to its yardstick (BENCH_FLAGS=--small: CI's quick run).
bench: build
	$(call install_missing,xvfb python3)
	python3 bench/run.py $(BUILD) $(BENCH_FLAGS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer; any report fails.
sanitize: check-deps
	$(call configure_in,build-asan,-DCMAKE_BUILD_TYPE=Debug -DVETRANO_SANITIZE=ON)
	cmake --build build-asan
	cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:verify_asan_link_order=0:intercept_tls_get_addr=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure --no-tests=error -j$$(nproc)

fuzz-build: check-deps
	@[ -f build-fuzz/build.ninja ] || cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DVETRANO_FUZZ=ON
	cmake --build build-fuzz

# Each fuzz target for FUZZ_TIME seconds on its seeds; a finding fails, its input printed.
fuzz: fuzz-build
	@set -e; for f in $(FUZZERS); do \
	  mkdir -p build-fuzz/corpus/$$f build-fuzz/findings; \
	  echo "fuzzing $$f for $(FUZZ_TIME) s"; \
	  maxlen=; for m in $(FUZZ_MAX_LEN); do [ "$${m%=*}" != $$f ] || maxlen=-max_len=$${m#*=}; done; \
	  if ! build-fuzz/tests/fuzz/$${f}_fuzz -max_total_time=$(FUZZ_TIME) -timeout=10 -rss_limit_mb=2048 $$maxlen \
	      -dict=tests/fuzz/$$f.dict -artifact_prefix=build-fuzz/findings/$$f- -print_final_stats=1 \
	      build-fuzz/corpus/$$f tests/fuzz/corpus/$$f >build-fuzz/$$f.log 2>&1; then \
	    tail -60 build-fuzz/$$f.log; \
	    for a in build-fuzz/findings/$$f-*; do echo "reproducer $$a (base64):"; base64 $$a; done; \
	    exit 1; \
	  fi; \
	  grep -E "stat::number_of_executed_units|stat::average_exec_per_sec|Done" build-fuzz/$$f.log | tail -3; \
	done

# What the fuzz runs found (build-fuzz/corpus) joins the seeds in tests/fuzz/corpus, minimised: only
# the inputs that reach code the seeds do not are added, so that depth accumulates in the repository.
fuzz-merge: fuzz-build
	@set -e; for f in $(FUZZERS); do \
	  mkdir -p build-fuzz/corpus/$$f tests/fuzz/corpus/$$f; \
	  before=$$(ls tests/fuzz/corpus/$$f | wc -l); \
	  if ! build-fuzz/tests/fuzz/$${f}_fuzz -merge=1 -timeout=10 -rss_limit_mb=2048 \
	      tests/fuzz/corpus/$$f build-fuzz/corpus/$$f >build-fuzz/$$f-merge.log 2>&1; then \
	    tail -30 build-fuzz/$$f-merge.log; exit 1; \
	  fi; \
	  echo "$$f: $$(( $$(ls tests/fuzz/corpus/$$f | wc -l) - before )) inputs added"; \
	done

clean:
	rm -rf $(BUILD) build-asan build-fuzz
