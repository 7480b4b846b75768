#pragma once
// The registry grid's model over the rows of `PR_PESSOAAM`. Qt::UserRole gives each cell's
// raw value, which the grid sorts by when a title is clicked.

#include "modules/cadastros/pessoaam_registro.h"

#include "shell/ui/modelotabela.h"

#include <optional>
#include <vector>

namespace kavro::cadastros::ui {

class ModeloPessoas : public kavro::ui::ModeloTabela {
    Q_OBJECT
public:
    enum Coluna {
        TipoDoc,
        Documento,
        Nome,
        Endereco,
        Cep,
        Uf,
        Ibge,
        Gerado,
        DataGerado,
        OrigemFolha,
        NumColunas
    };

    explicit ModeloPessoas(QObject* parent = nullptr);

    void definir(std::vector<PessoaAM> pessoas);
    const std::vector<PessoaAM>& pessoas() const { return pessoas_; }
    const PessoaAM* pessoa(int linha) const;
    // The row of a key, when the registry holds it.
    std::optional<int> linhaDe(const ChavePessoa& chave) const;

    static QString descricaoTipo(std::optional<int> tipo);

private:
    int contarLinhas() const override { return static_cast<int>(pessoas_.size()); }

    std::vector<PessoaAM> pessoas_;
};

} // namespace kavro::cadastros::ui
