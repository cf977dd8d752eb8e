# The Debian package, made from the build folder with `cpack -G DEB`: what
# `cmake --install` puts under /usr. Its Depends are the libraries
# dpkg-shlibdeps finds in the programs, and the packages they load at run
# time: Qt's sound plugins, Qt's Russian translation, a font, the English
# word list that keeps English words among Russian ones as typed, and the
# Russian spelling dictionary.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lormika)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "conversation partner that learns to talk in Russian")
set(CPACK_PACKAGE_CONTACT "Lormika developers <lormika@users.noreply.github.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not games: Debian keeps that section for programs installed to /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/lormika/lormika)
set(CPACK_PACKAGE_DESCRIPTION
    "Lormika answers the phrases you type from a plain-text knowledge base and
learns the ones it has no answer for. It speaks up when you are quiet,
greets you, converts text typed in the Latin layout, completes words and
offers an on-screen Russian keyboard. lormcfg edits its look, lormika-kb
reads, writes and checks its knowledge base from a terminal.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-dejavu-core, wamerican, hunspell-ru")
# Spoken answers and the sounds need a speech engine and a sound server;
# without them the program runs silent. Without Qt's Wayland plugin a
# Wayland desktop runs the programs through XWayland. The launcher tells a
# failure to prepare the working folder through a desktop notification.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng, pulseaudio | pipewire-pulse, qt6-wayland, libnotify-bin")

include(CPack)
