/*
 * Converts optional dates to text and back, keeping a blank field apart from a wrong one.
 */
#include "modules/cadastros/ui/leis_datas.h"

namespace kavro::cadastros::ui {

QString textoData(const std::optional<db::Date>& d) {
    return d ? QString::fromStdString(d->toText()) : QString();
}

std::optional<db::Date> lerData(const QString& texto, bool* valida) {
    QString t = texto;
    // Without its slashes a blank mask is only spaces, which trimmed() then empties.
    t.remove(QLatin1Char('/'));
    if (valida) *valida = true;
    if (t.trimmed().isEmpty()) return std::nullopt;
    auto d = db::Date::parse(texto.trimmed().toStdString());
    if (!d || !d->isValid()) {
        if (valida) *valida = false;
        return std::nullopt;
    }
    return d;
}

} // namespace kavro::cadastros::ui
