# Installs the Debian packages the project needs, when they are missing.
# Usage: source this file, then `install_packages build` or `install_packages test`.

# What building and running the programs needs (Qt Speech's CMake files need
# qt6-declarative-dev as well); the Russian voice is the speech daemon, its
# espeak-ng module and Qt's plugin for it; the English word list tells English
# typed among Russian from Russian typed in the Latin layout; the spelling
# library and its Russian dictionary correct misspelt phrases.
build_packages=(build-essential cmake pkg-config qt6-base-dev qt6-multimedia-dev qt6-speech-dev qt6-declarative-dev
                fonts-dejavu-core qt6-translations-l10n libhunspell-dev hunspell-ru
                qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng wamerican)
# What the tests, benchmarks, sanitizer and fuzz builds, style and package checks need besides; a
# sound server with recording tools is for the tests that listen to the program, a window
# manager and a Wayland compositor with Qt's plugin for it for the tests of its windows on a desktop,
# the accessibility bus and the system Python's module that reads it for the tests of what a screen
# reader gets; lintian checks the Debian package as Debian does.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick tesseract-ocr tesseract-ocr-rus
               clang libclang-rt-14-dev clang-tidy clang-format python3 dpkg-dev file appstream desktop-file-utils
               man-db pulseaudio pulseaudio-utils sox openbox weston qt6-wayland lintian
               at-spi2-core python3-pyatspi dbus dbus-x11)

install_packages() {
  local wanted=("${build_packages[@]}")
  if [ "${1:-build}" = test ]; then wanted+=("${test_packages[@]}"); fi
  local missing=()
  for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
