#pragma once
// The act grid of `TFrmLeiAto`: the registry's rows that pass the search, with the two marks
// the user may toggle ("Enviado?", "Excluir SIMAM") kept as pending changes until "Confirmar".
// Qt::UserRole gives each cell's raw value, which the grid sorts by.

#include "modules/cadastros/leiato_edicao.h"

#include "shell/ui/modelotabela.h"

#include <map>

namespace kavro::cadastros::ui {

class ModeloLeiAto : public kavro::ui::ModeloTabela {
    Q_OBJECT
public:
    enum Coluna {
        Enviado,
        Codigo,
        KolvCodigo,
        KolvLeiAto,
        KolvCadastro,
        TipoCod,
        Tipo,
        EscopoCod,
        Escopo,
        DataLei,
        AnoLei,
        AnoInicio,
        ExcluirSimam,
        NumColunas
    };

    explicit ModeloLeiAto(QObject* parent = nullptr);

    // New rows from the database; pending marks of acts that still exist are kept.
    void carregar(const RegistroLeiAto& registro);
    void filtrar(const FiltroLeiAto& filtro);
    // Drops every pending mark (the rows show the database again after a reload).
    void descartarAlteracoes();

    // The click on a mark column: "S" becomes "N" and anything else "S". False elsewhere.
    bool alternar(int linha, int coluna);
    // Every row shown gets ENVIADO_TCE "S" or "N".
    void marcarEnviados(bool enviado);

    const AtoLei& ato(int linha) const { return atos_[visiveis_[static_cast<size_t>(linha)]]; }
    std::vector<AlteracoesLeiAto::Marcas> alteracoes() const;
    bool temAlteracoes() const { return !marcas_.empty(); }

private:
    int contarLinhas() const override { return static_cast<int>(visiveis_.size()); }
    void marcar(AtoLei& a, int coluna, const std::string& valor);

    std::vector<AtoLei> atos_;
    std::vector<size_t> visiveis_;
    FiltroLeiAto filtro_;
    std::map<std::int64_t, AlteracoesLeiAto::Marcas> marcas_; // by row key
};

} // namespace kavro::cadastros::ui
