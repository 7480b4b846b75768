#pragma once
// The registry grid's model over the rows of `PR_PESSOAAM`. Qt::UserRole gives each cell's
// raw value, which the grid sorts by when a title is clicked.

#include "layouts/cadastros/pessoaam_registro.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

namespace kavro::cadastros::ui {

class ModeloPessoas : public QAbstractTableModel {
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

    using QAbstractTableModel::QAbstractTableModel;

    void definir(std::vector<PessoaAM> pessoas);
    const std::vector<PessoaAM>& pessoas() const { return pessoas_; }
    const PessoaAM* pessoa(int linha) const;
    // The row of a key, when the registry holds it.
    std::optional<int> linhaDe(const ChavePessoa& chave) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static QString descricaoTipo(std::optional<int> tipo);

private:
    std::vector<PessoaAM> pessoas_;
};

} // namespace kavro::cadastros::ui
