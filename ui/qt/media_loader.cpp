#include "ui/qt/media_loader.h"

#include <QCoreApplication>
#include <QLibrary>

namespace lormika::ui::qt {

MediaParts* mediaParts() {
  static MediaParts* const parts = []() -> MediaParts* {
    // Relative to the program's folder, as the build and the installation
    // lay it out; the library is never unloaded.
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/" LORMIKA_MEDIA_MODULE));
    const auto make = reinterpret_cast<MediaPartsFunction>(module.resolve(kMediaPartsSymbol));
    if (make == nullptr) {
      qWarning("No sound and no voice: %s", qUtf8Printable(module.errorString()));
      return nullptr;
    }
    return make();
  }();
  return parts;
}

}  // namespace lormika::ui::qt
