/*
 * Builds one ordered list of faces without repeats and enters it in Qt's substitution table, which
 * holds for the whole program.
 */
#include "dialog_face.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace veltra {

void SubstituteDialogFace() {
    QStringList substitutes{QStringLiteral("IPAGothic")};
    for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) {
        // IPAGothic covers Japanese itself, so the database may name it again.
        if (!substitutes.contains(family)) substitutes.append(family);
    }
    QFont::insertSubstitutions(QString::fromUtf8(kDialogFace), substitutes);
}

}  // namespace veltra
