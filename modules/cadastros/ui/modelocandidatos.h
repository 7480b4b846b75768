#pragma once
// The import grid's model: the candidates of one source that the "Documento" and "Nome"
// boxes let through, with one icon per mark and the "Importar" choice as a check box.

#include "modules/cadastros/pessoaam_importacao.h"

#include "shell/ui/modelotabela.h"

#include <QIcon>

#include <vector>

namespace kavro::cadastros::ui {

class ModeloCandidatos : public kavro::ui::ModeloTabela {
    Q_OBJECT
public:
    enum Coluna {
        Problema,
        Importar,
        Importado,
        Documento,
        Nome,
        Endereco,
        Cep,
        Uf,
        Ibge,
        TipoDoc,
        NumColunas
    };

    explicit ModeloCandidatos(const ImportacaoPessoas& importacao, QObject* parent = nullptr);

    // Shows these positions of the candidate list (the result of a filter).
    void mostrar(std::vector<std::size_t> posicoes);
    // Repaints the rows after a change of the choices.
    void atualizar();
    // The candidate list's position of a grid row.
    std::size_t posicao(int linha) const { return posicoes_.at(static_cast<std::size_t>(linha)); }

    // The mark's icon and the legend's text ("" for none).
    static QIcon iconeProblema(const std::string& problema);
    static QString legendaProblema(const std::string& problema);

private:
    int contarLinhas() const override { return static_cast<int>(posicoes_.size()); }
    const Candidato& candidato(int linha) const;

    const ImportacaoPessoas& importacao_;
    std::vector<std::size_t> posicoes_;
};

} // namespace kavro::cadastros::ui
