#pragma once
// The six registries whose sent marks the sent-data window shows, one page each: the
// query that reads its rows, the grid's columns, the two filter fields and how a changed row
// is found again when it is saved.

#include "sequencing/envio_filtro.h"

#include <QString>

#include <string>
#include <vector>

namespace kavro::seq {

inline constexpr const char* kEnviado = "ENVIADO_TCE";
inline constexpr const char* kSeqTce = "SEQ_ORDCRO";

struct ColunaEnvio {
    QString nome;    // as the query names it
    QString legenda; // the grid's title; empty: the column's name
    bool visivel = true;
    // A column of the page's table, part of the values the row was read with; the joined and
    // computed columns of the supplier accounts are not.
    bool daTabela = true;
    bool editavel = false;
};

struct PaginaEnvio {
    QString titulo;
    // No outside text reaches it; the one parameter, when 'usaExercicio', is January 1 of the
    // working year.
    std::string consulta;
    bool usaExercicio = false;
    std::string tabela;
    std::vector<ColunaEnvio> colunas;
    // The row's key: it names a refused row, and finds the row when 'localizarPelaChave'
    // (otherwise every column of the table as read finds it, so that a row another user
    // changed meanwhile is refused instead of overwritten).
    std::vector<QString> chave;
    bool localizarPelaChave = false;
    std::vector<CampoFiltro> filtros;
    bool ordenavel = false;
    bool primeirasSemCor = false; // the first two columns are left unshaded
    // A refusal of this page is explained by the stored-data error translator.
    bool traduzirRecusa = false;
};

const std::vector<PaginaEnvio>& paginasEnvio();

} // namespace kavro::seq
