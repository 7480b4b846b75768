#pragma once
// The publication grid of `TFrmLeiAto`: the publications of the current act. Edits are kept
// per act until "Confirmar", so moving to another act loses nothing.

#include "modules/cadastros/leiato_edicao.h"

#include "shell/ui/modelotabela.h"

#include <functional>
#include <map>

namespace kavro::cadastros::ui {

class ModeloPublicacoes : public kavro::ui::ModeloTabela {
    Q_OBJECT
public:
    enum Coluna { CodOrgao, Nome, DataPublicacao, NumColunas };
    using Carregar = std::function<std::vector<PublicacaoLeiAto>(int codLeiAto)>;
    // The body with that code, or nothing (the value is then refused).
    using Orgao = std::function<std::optional<OrgaoOficial>(int codigo)>;

    ModeloPublicacoes(Carregar carregar, Orgao orgao, QObject* parent = nullptr);

    // Shows the act's publications: its pending rows, else the database's.
    void mostrarAto(std::optional<int> codLeiAto);
    // A new row of the current act (`CODIGO` 0, keyed on save); its index.
    int incluir();
    // Removes a row from the grid; answers the key of a stored row (0 for a new one).
    std::int64_t remover(int linha);
    // Forgets every pending row (after "Confirmar" or "Cancelar").
    void descartar();

    // Changed or new rows of every act, with `COD_LEIATO` set to their act.
    std::vector<PublicacaoLeiAto> alteradas() const;
    bool temAlteracoes() const;
    const PublicacaoLeiAto& publicacao(int linha) const;

private:
    int contarLinhas() const override;
    bool gravarOrgao(int linha, const QVariant& valor);
    bool gravarData(int linha, const QVariant& valor);

    struct Linha {
        PublicacaoLeiAto p;
        bool alterada = false;
    };
    std::vector<Linha>& linhas();
    const std::vector<Linha>* linhasAtuais() const;

    Carregar carregar_;
    Orgao orgao_;
    std::optional<int> ato_;
    std::map<int, std::vector<Linha>> porAto_;
};

} // namespace kavro::cadastros::ui
