#include "main_icon.h"

// A resource linked in from a static library is registered only when asked for
// by name, and only from the global namespace.
static bool RegisterMainIconResource() {
    Q_INIT_RESOURCE(main_icon);
    return true;
}

namespace veltra {

QIcon MainIcon() {
    static const bool registered = RegisterMainIconResource();
    (void)registered;
    return QIcon(QStringLiteral(":/icons/MAINICON.ico"));
}

}  // namespace veltra
