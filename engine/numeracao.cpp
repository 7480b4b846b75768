/*
 * Finds rows whose numbered fields are missing a number and works out what must run before the
 * file can be generated again. For each such field, conferir asks the field's own origin function
 * for the source of the number, records a finding and adds a pending entry to the caller's set.
 * That set, shared across calls, is later turned into ordered instructions by instrucoes and into
 * the closing message by avisoNumeracao.
 */
#include "engine/numeracao.h"

#include "shell/cp1252.h"

namespace kavro::engine {
namespace {

// The field's value as its source gives it, before any formatting.
std::optional<std::string> valorDe(const Campo& campo, const Registro& r) {
    const FonteCampo& f = campo.fonte;
    if (const Coluna* c = f.coluna()) {
        if (r.nulo(c->nome)) return std::nullopt;
        return r.texto(c->nome);
    }
    if (const FuncaoCampo* fn = f.funcao()) return (*fn)(r);
    if (const Fixo* k = f.constante()) return k->texto;
    if (const ValorContexto* v = f.contexto()) return textoContexto(r.contexto(), *v);
    return std::nullopt;
}

QString aparado(const std::string& texto) {
    return fromCp1252(texto).trimmed();
}

// The row as the clerk can find it: the values of its fields read from columns (the entity's
// code and the constants say nothing about which row it is; worked-out values may need what a
// check outside the run does not have).
QString identificacao(const ListaCampos& campos, const Registro& r) {
    // Counts the values actually shown: columns skipped as empty do not use up a place.
    constexpr int kMaximo = 5;
    QStringList partes;
    for (const Campo& c : campos) {
        if (partes.size() == kMaximo) break;
        if (!c.fonte.coluna()) continue;
        const auto valor = valorDe(c, r);
        // A numbered field is also left out when it is zero, since "0" would not help to find the
        // row. Either test skips a value that is not there, so it can be dereferenced below.
        if (c.origemNumero ? numeroAusente(valor) : !valor) continue;
        const QString texto = aparado(*valor);
        if (texto.isEmpty()) continue;
        partes << QString::fromUtf8(c.nome.data(), static_cast<int>(c.nome.size())) +
                      QLatin1Char(' ') + texto;
    }
    return partes.join(QStringLiteral(", "));
}

QString nomeRemessa(const ContextoRemessa& c) {
    if (c.abertura()) return QStringLiteral("Abertura de Exercício");
    if (c.encerramento()) return QStringLiteral("Encerramento de Exercício");
    return {};
}

// An opening counts as month 1 and a closing as month 12, whatever month the context holds.
int mesDaRemessa(const ContextoRemessa& c) {
    if (c.abertura()) return 1;
    if (c.encerramento()) return 12;
    return c.mes;
}

} // namespace

// Item and window both stay empty, the pair conferir reads as "no number expected".
OrigemNumero semNumero() {
    return {};
}

// Only spaces, commas, points and zeros count as nothing: "0,00" is missing, while "000120" is
// present because of its "1". Any other character, even a letter, makes the number present.
bool numeroAusente(const std::optional<std::string>& valor) {
    if (!valor) return true;
    bool algarismo = false;
    for (char ch : *valor) {
        if (ch == ' ' || ch == ',' || ch == '.' || ch == '0') continue;
        algarismo = true;
        break;
    }
    return !algarismo;
}

// The field list and the context are held by reference, and numerados_ points into the list: both
// must outlive this object.
ConferenciaNumeracao::ConferenciaNumeracao(const ListaCampos& campos,
                                           const ContextoRemessa& contexto,
                                           std::function<QString(const Registro&)> identificar)
    : campos_(campos), contexto_(contexto), identificar_(std::move(identificar)) {
    for (const Campo& c : campos)
        if (c.origemNumero && c.existeEm(contexto.exercicio)) numerados_.push_back(&c);
}

bool ConferenciaNumeracao::conferir(const Registro& r, Achados& achados,
                                    PendenciasNumeracao& pendencias) {
    bool completo = true;
    // Goes on after the first missing number, so that one pass reports every field the row lacks.
    for (const Campo* c : numerados_) {
        if (!numeroAusente(valorDe(*c, r))) continue;
        const OrigemNumero origem = (*c->origemNumero)(r);
        if (origem.item.empty() && origem.janela.empty()) continue;
        completo = false;
        PendenciaNumeracao p;
        // The item wins when both are given. A window keeps month 0.
        if (origem.item.empty()) {
            p.janela = QString::fromStdString(origem.janela);
        } else {
            p.item = QString::fromStdString(origem.item);
            p.mes = contexto_.mes;
            // The row's own month replaces the context's only when it lies from 1 to 12; a NULL or
            // a 13 leaves the context's month.
            if (!origem.colunaMes.empty() && !r.nulo(origem.colunaMes)) {
                const auto m = r.inteiro(origem.colunaMes);
                if (m >= 1 && m <= 12) p.mes = static_cast<int>(m);
            }
            // Comes last because it overrides even the month read from the row.
            if (origem.segueRemessa) {
                p.mes = mesDaRemessa(contexto_);
                p.remessa = nomeRemessa(contexto_);
            }
        }
        // The set keeps equal entries once: a thousand rows lacking the same item and month give a
        // thousand calls to registrar but one instruction.
        pendencias.insert(p);
        const QString nome = QString::fromUtf8(c->nome.data(), static_cast<int>(c->nome.size()));
        const QString linha = identificar_ ? identificar_(r) : identificacao(campos_, r);
        achados.registrar(QStringLiteral("Registro sem o número ") + nome +
                              (linha.isEmpty() ? QString() : QStringLiteral(" (") + linha + ')') +
                              QStringLiteral(": o arquivo não foi gerado, para que nenhuma linha "
                                             "vá ao TCE com número zero ou vazio."),
                          QStringLiteral("MÓDULO KAVRO - ") + instrucao(p) +
                              QStringLiteral(" e gere o arquivo novamente."));
    }
    return completo;
}

QString instrucao(const PendenciaNumeracao& p) {
    if (p.item.isEmpty()) return QStringLiteral("preencha os números em ") + p.janela;
    // The month is padded to two digits, so 3 reads "03".
    QString t = QStringLiteral("execute Atualizar Seq. Arquivos, item ") + p.item +
                QStringLiteral(", mês ") + QStringLiteral("%1").arg(p.mes, 2, 10, QLatin1Char('0'));
    if (!p.remessa.isEmpty()) t += QStringLiteral(", remessa ") + p.remessa;
    return t;
}

QStringList instrucoes(const PendenciasNumeracao& pendencias) {
    // Windows have month 0 and would sort ahead of the updater's items, so they are collected
    // apart and appended at the end.
    QStringList atualizador, janelas;
    // The set orders by month first: the months come out in the order the updater needs.
    for (const auto& p : pendencias)
        (p.item.isEmpty() ? janelas : atualizador) << instrucao(p);
    return atualizador + janelas;
}

QString avisoNumeracao(const PendenciasNumeracao& pendencias) {
    // An empty text tells the caller that nothing is pending.
    if (pendencias.empty()) return {};
    return QStringLiteral("Há registros sem o número sequencial que o TCE exige: os seus arquivos "
                          "ficaram vazios e a trava do diário não foi alterada.\rAntes de gerar "
                          "novamente:\r  ") +
           instrucoes(pendencias).join(QStringLiteral("\r  "));
}

} // namespace kavro::engine
