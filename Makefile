# make run     - installs what is missing, builds and starts the planner
# make test    - installs what is missing, builds and runs every test
#                (normal build, AddressSanitizer+UBSan build, fuzzers, the web page in chromium)
# make web     - builds the web edition into build-web/site/ (a folder for any static web server)
# make web-run - builds it and serves it on 127.0.0.1

BUILD      ?= build
BUILD_SAN  ?= build-san
BUILD_FUZZ ?= build-fuzz
BUILD_WEB  ?= build-web
BUILD_REL  ?= build-release
WEB_PORT   ?= 8716
# Debian's emscripten runs its tools with the machine's node, whose module path
# may lack Debian's node modules (acorn); they are found where node-acorn put them.
NODE_PATH_EM := $(shell dirname "$$(dirname "$$(dpkg -L node-acorn 2>/dev/null | grep '/acorn/package.json$$' | head -n1)")")
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja
# A compiler cache, where the machine has one, so the configurations that share
# sources do not compile them again on the next run.
NATIV_CACHE := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: run test deps format-pruefen web-pruefen build build-san build-fuzz build-release test-normal test-san test-fuzz test-web web web-run web-npm bench bench-web deb clean mutanten

run: deps build
	./$(BUILD)/src/app/kurslotse

test: deps format-pruefen web-pruefen test-normal test-san test-fuzz test-web build-release
	@echo "Alle Tests bestanden."

deps:
	@sh scripts/abhaengigkeiten.sh

# Every C++ file as .clang-format lays it out; a deviation fails the tests.
format-pruefen:
	sh scripts/format-pruefen.sh

build:
	cmake -S . -B $(BUILD) $(CMAKE_GEN) $(NATIV_CACHE) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

build-san:
	cmake -S . -B $(BUILD_SAN) $(CMAKE_GEN) $(NATIV_CACHE) -DCMAKE_BUILD_TYPE=Debug -DKL_SANITIZE=ON -DKL_BENCH=OFF
	cmake --build $(BUILD_SAN) -j $(JOBS)

# The release configuration under -Werror, built once so that a warning only the
# optimiser finds stops CI too. The plain libraries and one test program are
# enough to reach every file the optimiser sees differently; the compiler cache
# keeps a second run cheap.
build-release:
	cmake -S . -B $(BUILD_REL) $(CMAKE_GEN) $(NATIV_CACHE) -DCMAKE_BUILD_TYPE=Release -DKL_UI=OFF -DKL_BENCH=OFF
	cmake --build $(BUILD_REL) -j $(JOBS) --target kl_core kl_check kl_grades kl_files kl_sheet kl_anwendung kl_stufe kl_blockung anwendung_pruefung_test

build-fuzz:
	cmake -S . -B $(BUILD_FUZZ) $(CMAKE_GEN) $(NATIV_CACHE) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DKL_FUZZ=ON -DKL_UI=OFF -DKL_BENCH=OFF
	cmake --build $(BUILD_FUZZ) -j $(JOBS)

test-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-san: build-san
	cd $(BUILD_SAN) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

test-fuzz: build-fuzz
	sh scripts/fuzz.sh $(BUILD_FUZZ)

web/node_modules/.installiert: web/package-lock.json web/package.json
	cd web && npm ci --no-audit --no-fund
	touch $@

web-npm: web/node_modules/.installiert

# The page's TypeScript as the compiler checks it (the bundler only strips the
# types): strict, and an index into a list or record may find nothing; its
# bridge types against the C++ bindings; no modules that import each other in a circle.
web-pruefen: web-npm
	cd web && node_modules/.bin/tsc --noEmit -p .
	cd web && node pruefen/bindungen.mjs
	cd web && node pruefen/kreise.mjs

web: deps web-npm
	NODE_PATH=$(NODE_PATH_EM) emcmake cmake -S . -B $(BUILD_WEB) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release
	NODE_PATH=$(NODE_PATH_EM) cmake --build $(BUILD_WEB) -j $(JOBS)
	node web/bauen.mjs $(BUILD_WEB)/web $(BUILD_WEB)/site

web-run: web
	node web/dienen.mjs $(BUILD_WEB)/site $(WEB_PORT)

# The page in headless chromium against the desktop logic of the normal build.
test-web: web build
	node web/test/seite_test.mjs $(BUILD_WEB)/site $(BUILD)
	node web/test/stufe_test.mjs $(BUILD_WEB)/site $(BUILD)
	node web/test/mobil_test.mjs $(BUILD_WEB)/site $(BUILD)
	node web/test/paket_test.mjs $(BUILD_WEB)/site
	node web/test/barriere_test.mjs $(BUILD_WEB)/site $(BUILD)
	node web/test/blockung_test.mjs $(BUILD_WEB)/site $(BUILD)

bench-web: web build
	node bench/web/seite_bench.mjs $(BUILD_WEB)/site $(BUILD)
	node bench/web/stufe_bench.mjs $(BUILD_WEB)/site $(BUILD)
	node bench/web/mobil_bench.mjs $(BUILD_WEB)/site
	node bench/web/blockung_bench.mjs $(BUILD_WEB)/site $(BUILD)

# The Debian packages, left in this directory: apt install ./kurslotse_*.deb
# (the planner) and ./kurslotse-web_*.deb (the web edition for a school's web server).
VERSION := $(shell grep -o '^project.Kurslotse VERSION [0-9.]*' CMakeLists.txt | cut -d' ' -f3)
deb: deps build web
	cd $(BUILD) && cpack -G DEB
	cp $(BUILD)/kurslotse_*.deb .
	sh scripts/web-paket.sh $(BUILD_WEB)/site $(BUILD_WEB)/server $(VERSION) .

bench: build
	sh scripts/bench.sh $(BUILD)

# Flips one operator of one check rule at a time and lists the mutants that no
# test notices (a build without windows in build-mutanten/).
mutanten: deps
	python3 scripts/mutanten.py --build build-mutanten

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ) $(BUILD_WEB) $(BUILD_REL) build-mutanten kurslotse_*.deb kurslotse-web_*.deb
