/*
 * Looks for the "qtbase" translation in Qt's own translations folder; the application owns the
 * translator as its parent, and one that fails to load is deleted at once.
 */
#include "shell/traducaoqt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kavro {

bool carregarTraducaoQt(QCoreApplication& app) {
    auto* traducao = new QTranslator(&app);
    if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return false;
    }
    return QCoreApplication::installTranslator(traducao);
}

} // namespace kavro
