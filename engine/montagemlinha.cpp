/*
 * Builds a record line in two stages. The constructor settles once, for each field valid in the
 * exercise, whether its value is fixed, comes from a column index or is computed; montar then
 * walks that list for each row, appending the formatted value, checking it and closing it with
 * "|". The order of the field list is therefore the order in the line.
 */
#include "engine/montagemlinha.h"

#include "engine/guardacampo.h"
#include "shell/cp1252.h"
#include "shell/db/dberror.h"

namespace kavro::engine {
namespace {

bool numerico(TipoCampo t) {
    return t == TipoCampo::N || t == TipoCampo::NDIR || t == TipoCampo::CPFSemPontos;
}

// One value can carry several defects, and each one present becomes its own finding. 'escrito' is
// the field as it stands in the line after guardarCampo, so the messages quote that text and not
// the source's.
void registrarDefeitos(Achados& achados, DefeitoCampo d, const Campo& c, std::string_view escrito) {
    const QString campo = QString::fromUtf8(c.nome.data(), static_cast<int>(c.nome.size()));
    const QString valor = fromCp1252(escrito);
    const QString resolver = QStringLiteral("Corrija o valor na origem do dado (campo ") + campo +
                             QStringLiteral(", gravado como \"") + valor + QStringLiteral("\").");
    const std::pair<DefeitoCampo, QString> textos[] = {
        {DefeitoCampo::Separador, QStringLiteral(" contém o caractere \"|\", que separa os campos "
                                                 "do arquivo; foi gravado como espaço.")},
        {DefeitoCampo::QuebraDeLinha, QStringLiteral(" contém quebra de linha; ela foi retirada.")},
        {DefeitoCampo::ByteIndefinido, QStringLiteral(" contém caractere que não existe na página "
                                                      "de código Windows-1252; foi gravado como "
                                                      "\"?\".")},
        {DefeitoCampo::NaoNumerico,
         QStringLiteral(" deve ser numérico e contém \"") + valor + QStringLiteral("\".")},
    };
    for (const auto& [defeito, texto] : textos)
        if (tem(d, defeito))
            achados.registrar(QStringLiteral("O campo ") + campo + texto, resolver);
}

} // namespace

MontagemLinha::MontagemLinha(const ListaCampos& campos, const LinhasOrigem& linhas,
                             const ContextoRemessa& contexto) {
    for (const Campo& c : campos) {
        // A field outside the exercise takes no place at all, not even a separator.
        if (!c.existeEm(contexto.exercicio)) continue;
        // Only the field's address is kept, so 'campos' must outlive this object.
        Resolvido r{&c};
        if (const Coluna* k = c.fonte.coluna()) {
            r.coluna = linhas.coluna(k->nome);
            if (r.coluna < 0)
                throw db::DbError("Coluna " + k->nome + " do campo " + std::string(c.nome) +
                                      " não existe na consulta.",
                                  0, {});
        } else if (const ValorContexto* v = c.fonte.contexto()) {
            r.fixo = true;
            r.texto = textoContexto(contexto, *v);
        } else if (const Fixo* f = c.fonte.constante()) {
            r.fixo = true;
            r.texto = f->texto;
        }
        // A field with none of the three sources above keeps coluna at -1 and fixo false, which
        // montar takes as the sign to call its function.
        campos_.push_back(std::move(r));
    }
}

void MontagemLinha::montar(const Registro& registro, Achados& achados, std::string& linha,
                           const Campo*& atual) {
    const LinhasOrigem& linhas = registro.linhas();
    for (const Resolvido& r : campos_) {
        const Campo& c = *r.campo;
        // Set before anything that can throw, so that after an exception it still points to the
        // field at fault.
        atual = &c;
        // 'linha' may already hold text: the check below must start at this field's first byte.
        const std::size_t inicio = linha.size();
        std::string_view v;
        bool ausente = false;
        if (r.fixo) {
            v = r.texto;
        } else if (r.coluna >= 0) {
            // A NULL column leaves 'v' empty but still goes through the formatter, unlike a
            // computed value that is absent, which adds nothing but its "|".
            if (!linhas.nulo(r.coluna)) {
                if (const auto direto = linhas.textoDireto(r.coluna)) {
                    v = *direto;
                } else {
                    // 'v' is only a view, so the text needs an owner that lasts until it is
                    // appended.
                    valor_ = linhas.texto(r.coluna);
                    v = valor_;
                }
            }
        } else {
            auto calculado = (*c.fonte.funcao())(registro);
            if (calculado) {
                valor_ = std::move(*calculado);
                v = valor_;
            } else {
                ausente = true;
            }
        }
        if (!ausente) {
            if (c.bruto)
                linha.append(v);
            else
                appendRet(linha, c.tipo, v, c.tamanho);
            // Runs before the separator is added, so a "|" found here belongs to the value.
            const DefeitoCampo d = guardarCampo(linha, inicio, !c.bruto && numerico(c.tipo));
            if (d != DefeitoCampo::Nenhum)
                registrarDefeitos(achados, d, c, std::string_view(linha).substr(inicio));
        }
        linha.push_back('|');
    }
    atual = nullptr;
}

} // namespace kavro::engine
