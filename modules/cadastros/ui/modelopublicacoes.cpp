/*
 * Holds the publication rows of several acts in a map keyed by act and presents the rows of one
 * act at a time as an editable table. Choosing an act loads its rows once; coming back to it finds
 * the same rows with their edits. Cell edits pass through the column lambdas to the two gravar
 * methods, which validate first and then flag the row. Saving code collects the flagged rows of
 * the acts visited so far and calls descartar afterwards, which drops the map and reads the
 * current act again.
 */
#include "modules/cadastros/ui/modelopublicacoes.h"

#include "modules/cadastros/ui/leis_datas.h"
#include "shell/messagesink.h"

namespace kavro::cadastros::ui {

ModeloPublicacoes::ModeloPublicacoes(Carregar carregar, Orgao orgao, QObject* parent)
    : ModeloTabela(parent), carregar_(std::move(carregar)), orgao_(std::move(orgao)) {
    // The order here must follow the Coluna enum, whose NumColunas bounds the dataChanged range.
    // Nome has no gravar because gravarOrgao fills it from the code.
    declararColunas({
        {.titulo = QStringLiteral("Órgão Oficial"),
         .valor =
             [this](int i) {
                 const auto& c = publicacao(i).COD_ORGAO;
                 return c ? QVariant(*c) : QVariant(QString());
             },
         .largura = 110,
         .gravar = [this](int i, const QVariant& v) { return gravarOrgao(i, v); }},
        {.titulo = QStringLiteral("Nome"),
         .valor = [this](int i) { return QVariant(publicacao(i).NOME); },
         .largura = 400},
        {.titulo = QStringLiteral("Data de Publicação"),
         .valor = [this](int i) { return QVariant(textoData(publicacao(i).DT_PUBL)); },
         .largura = 140,
         .gravar = [this](int i, const QVariant& v) { return gravarData(i, v); }},
    });
}

void ModeloPublicacoes::mostrarAto(std::optional<int> codLeiAto) {
    beginResetModel();
    ato_ = codLeiAto;
    // The test is on the key, not on the number of rows, so an act without publications is not
    // loaded again either.
    if (ato_ && !porAto_.count(*ato_)) {
        std::vector<Linha> ls;
        for (auto& p : carregar_(*ato_))
            ls.push_back({std::move(p), false});
        porAto_.emplace(*ato_, std::move(ls));
    }
    endResetModel();
}

std::vector<ModeloPublicacoes::Linha>& ModeloPublicacoes::linhas() {
    // Needs a current act, as ato_ is dereferenced unchecked; operator[] would also create an
    // absent entry, which the const lookup below avoids.
    return porAto_[*ato_];
}

const std::vector<ModeloPublicacoes::Linha>* ModeloPublicacoes::linhasAtuais() const {
    if (!ato_) return nullptr;
    const auto it = porAto_.find(*ato_);
    return it == porAto_.end() ? nullptr : &it->second;
}

int ModeloPublicacoes::incluir() {
    if (!ato_) return -1;
    const int linha = rowCount();
    beginInsertRows({}, linha, linha);
    Linha l;
    l.p.COD_LEIATO = *ato_;
    // Flagged from the start, so alteradas returns the row even if no cell is ever edited.
    l.alterada = true;
    linhas().push_back(std::move(l));
    endInsertRows();
    return linha;
}

std::int64_t ModeloPublicacoes::remover(int linha) {
    if (linha < 0 || linha >= rowCount()) return 0;
    beginRemoveRows({}, linha, linha);
    auto& ls = linhas();
    // The key must be read before erase destroys the row. No trace of the removal stays in the
    // model, so the caller has to keep the returned key to delete the stored record.
    const std::int64_t pk = ls[static_cast<size_t>(linha)].p.PK_PR_PUBLICACAO_ORGAO_OFICIAL;
    ls.erase(ls.begin() + linha);
    endRemoveRows();
    return pk;
}

void ModeloPublicacoes::descartar() {
    beginResetModel();
    porAto_.clear();
    endResetModel();
    mostrarAto(ato_);
}

std::vector<PublicacaoLeiAto> ModeloPublicacoes::alteradas() const {
    std::vector<PublicacaoLeiAto> r;
    for (const auto& [ato, ls] : porAto_)
        for (const auto& l : ls)
            if (l.alterada) {
                r.push_back(l.p);
                // The map key decides the act, whatever the loaded row carried.
                r.back().COD_LEIATO = ato;
            }
    return r;
}

bool ModeloPublicacoes::temAlteracoes() const {
    for (const auto& [ato, ls] : porAto_)
        for (const auto& l : ls)
            if (l.alterada) return true;
    return false;
}

const PublicacaoLeiAto& ModeloPublicacoes::publicacao(int linha) const {
    // Needs a current act and a valid row; neither is checked here.
    return (*linhasAtuais())[static_cast<size_t>(linha)].p;
}

int ModeloPublicacoes::contarLinhas() const {
    const auto* ls = linhasAtuais();
    return ls ? static_cast<int>(ls->size()) : 0;
}

bool ModeloPublicacoes::gravarOrgao(int linha, const QVariant& value) {
    Linha& l = linhas()[static_cast<size_t>(linha)];
    const QString texto = value.toString().trimmed();
    {
        if (texto.isEmpty()) {
            l.p.COD_ORGAO.reset();
            l.p.IDPESSOA.reset();
            l.p.NOME.clear();
        } else {
            bool ok = false;
            const int codigo = texto.toInt(&ok);
            // Text such as "12a" fails toInt, so the lookup is skipped and the value is refused
            // like an unknown code. The refusal returns before the row is touched.
            const auto orgao = ok ? orgao_(codigo) : std::nullopt;
            if (!orgao) {
                messages().show(MessageKind::Warning,
                                QStringLiteral("Órgão Oficial não existe!\rInforme no KAVRO >> "
                                               "Módulo Cadastros >> Órgão Oficial"));
                return false;
            }
            l.p.COD_ORGAO = orgao->CODIGO;
            l.p.IDPESSOA = orgao->IDPESSOA;
            l.p.NOME = orgao->NOME;
        }
    }
    l.alterada = true;
    // The body's name changes with its code.
    emit dataChanged(index(linha, 0), index(linha, NumColunas - 1));
    return true;
}

bool ModeloPublicacoes::gravarData(int linha, const QVariant& value) {
    Linha& l = linhas()[static_cast<size_t>(linha)];
    bool valida = true;
    const auto d = lerData(value.toString().trimmed(), &valida);
    if (!valida) return false;
    l.p.DT_PUBL = d;
    l.alterada = true;
    return true;
}

} // namespace kavro::cadastros::ui
