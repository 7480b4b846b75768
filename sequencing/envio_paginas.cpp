/*
 * Describes each page as data: its query, columns, key, filters and flags, built once and shared
 * by every caller. The small helpers set the column flags that decide what the grid shows, what
 * may be edited and what takes part in finding a row again. CdsEnvio in envio.cpp interprets these
 * descriptions, so a column's name has to agree with the query and, unless the column is joined or
 * computed, with the table as well.
 */
#include "sequencing/envio_paginas.h"

namespace kavro::seq {
namespace {

// The three flags are visivel, daTabela and editavel. This is the one editable column common to
// all the pages.
ColunaEnvio enviado() {
    return {QString::fromLatin1(kEnviado), QStringLiteral("Enviado?"), true, true, true};
}
// Captions are decoded as UTF-8 because they hold accented letters, unlike the column names.
// Without a caption the field stays empty and the column's name is used instead.
ColunaEnvio coluna(const char* nome, const char* legenda = nullptr) {
    return {QString::fromLatin1(nome), legenda ? QString::fromUtf8(legenda) : QString()};
}
// Hidden from the grid only: the column is still read, and it still belongs to the values that
// find the row when it is saved.
ColunaEnvio oculta(const char* nome, const char* legenda = nullptr) {
    ColunaEnvio c = coluna(nome, legenda);
    c.visivel = false;
    return c;
}
// For names that are not columns of the page's table. With daTabela false they stay out of the
// WHERE built from the values read, where the UPDATE could not resolve them.
ColunaEnvio juntada(const char* nome, const char* legenda = nullptr) {
    ColunaEnvio c = coluna(nome, legenda);
    c.daTabela = false;
    return c;
}
CampoFiltro filtro(const char* legenda, const char* coluna, TipoFiltro tipo) {
    return {QString::fromUtf8(legenda), QString::fromLatin1(coluna), tipo};
}

} // namespace

const std::vector<PaginaEnvio>& paginasEnvio() {
    // CdsEnvio keeps a reference to its page, so the pages must not move or die while a window
    // uses them; a static constant vector, filled on the first call, ensures that.
    static const std::vector<PaginaEnvio> paginas = [] {
        std::vector<PaginaEnvio> p;

        // The fields are given by position: the first false is usaExercicio and the one after the
        // key is localizarPelaChave. Swapping two flags in PaginaEnvio would still compile and
        // would silently change what these lists mean.
        p.push_back(
            {QStringLiteral("Plano Contábil"),
             "SELECT ENVIADO_TCE, BALCO, TITCO, D_C, TIPO, ESCRITURACAO,"
             " IDENTIFICADOR_SUP_FINAN FROM CONPLA_TCE",
             false,
             "CONPLA_TCE",
             {enviado(), coluna("BALCO", "Balco"), coluna("TITCO", "Descrição da Conta"),
              coluna("D_C", "Origem"), coluna("TIPO", "Tipo"),
              coluna("ESCRITURACAO", "Escrituração"), coluna("IDENTIFICADOR_SUP_FINAN", "ISF")},
             {QStringLiteral("BALCO")},
             false,
             {filtro("Descrição", "TITCO", TipoFiltro::Contem),
              filtro("Código PCASP", "BALCO", TipoFiltro::ComecaCom)}});

        // CODRE only names a refused row here. The row is found by all five columns as read, so a
        // description altered meanwhile makes the save refuse it.
        p.push_back({QStringLiteral("Plano de Receitas"),
                     "SELECT ENVIADO_TCE, CODRE, CODRE_ORIGEM, NOMRE, TIPO FROM RECTAB"
                     " WHERE VALIDO = 'S'",
                     false,
                     "RECTAB",
                     {enviado(), coluna("CODRE", "Receita"), coluna("NOMRE", "Descrição"),
                      coluna("CODRE_ORIGEM", "Receita Origem"), coluna("TIPO", "Tipo")},
                     {QStringLiteral("CODRE")},
                     false,
                     {filtro("Descrição", "NOMRE", TipoFiltro::Contem),
                      filtro("Receita", "CODRE", TipoFiltro::ComecaCom)}});

        p.push_back(
            {QStringLiteral("Projeto Atividade"),
             "SELECT ENVIADO_TCE, PROJATIV, NOME FROM TABPROJATIV",
             false,
             "TABPROJATIV",
             {enviado(), coluna("PROJATIV", "Projeto Atividade"), coluna("NOME", "Descrição")},
             {QStringLiteral("PROJATIV")},
             false,
             {filtro("Descrição", "NOME", TipoFiltro::Contem),
              filtro("ProjAtiv", "PROJATIV", TipoFiltro::ComecaCom)}});

        PaginaEnvio despesa{QStringLiteral("Plano de Despesa"),
                            "SELECT ENVIADO_TCE, CATECSUB, TIPO_CAT, NOME, VALIDO"
                            " FROM TABCATEC_SUB WHERE VALIDO = 'S'",
                            false,
                            "TABCATEC_SUB",
                            {enviado(), coluna("CATECSUB", "Categoria Econômica"),
                             coluna("TIPO_CAT", "Tipo"), coluna("NOME", "Descrição"),
                             oculta("VALIDO")},
                            {QStringLiteral("CATECSUB")},
                            false,
                            {filtro("Descrição", "NOME", TipoFiltro::Contem),
                             filtro("Categoria", "CATECSUB", TipoFiltro::Mascarado)}};
        // The helper filtro has no mask argument, so the mask is set afterwards, by position:
        // entry 1 must remain the CATECSUB filter.
        despesa.filtros[1].mascara = QStringLiteral("9.9.99.99.99");
        p.push_back(std::move(despesa));

        // Rows come from a join, so the CASE, the renamed INSMF, the supplier's name and the
        // SUBSTRING are marked juntada. The CASE ignores leading zeros, so '01' gives CNPJ, and
        // other codes give NULL; the SUBSTRING turns '1234567' into '34567'. Saving finds the row
        // by the four key columns alone, so a change by another user to a column outside the key
        // does not cause a refusal. The three closing flags are ordenavel, primeirasSemCor and
        // traduzirRecusa.
        PaginaEnvio fornecedores{
            QStringLiteral("Conta Corrente (Fornecedores)"),
            "SELECT B.ENVIADO_TCE, B.SEQ_ORDCRO, B.BANCO, B.AGENCIA, B.CONTA, B.CODIF,"
            " CASE TRIM(LEADING '0' FROM F.CODTIP) WHEN '1' THEN 'CNPJ' WHEN '2' THEN 'CPF'"
            " END AS TIPODOC, F.INSMF AS CNPJCREDOR, F.NOME, B.UF,"
            " SUBSTRING(B.CODCIDADE FROM 3 FOR 5) AS IBGE"
            " FROM DESFOR_BANCO B JOIN DESFOR F ON F.CODIF = B.CODIF ORDER BY F.NOME",
            false,
            "DESFOR_BANCO",
            {enviado(), coluna("SEQ_ORDCRO", "Seq. TCE"), coluna("BANCO", "Banco"),
             coluna("AGENCIA", "Agência"), coluna("CONTA", "Conta"),
             coluna("CODIF", "Cód. Fornec."), juntada("TIPODOC", "Tipo Doc."),
             juntada("CNPJCREDOR", "CPF/CNPJ"), juntada("NOME", "Nome Fornecedor"), coluna("UF"),
             juntada("IBGE")},
            {QStringLiteral("CODIF"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"),
             QStringLiteral("CONTA")},
            true,
            {filtro("Nome Fornecedor", "NOME", TipoFiltro::Contem),
             filtro("Cód. Fornec.", "CODIF", TipoFiltro::IgualNumero)},
            true,
            true,
            true};
        // Position 1 is SEQ_ORDCRO, the column definirSeqTce writes. gravar and alterada ignore
        // columns that are not editable, so without this flag a typed sequence would never be
        // saved.
        fornecedores.colunas[1].editavel = true;
        p.push_back(std::move(fornecedores));

        // The only page with usaExercicio, which supplies the single parameter of its query. For
        // 2024 it is 2024-01-01: an account closed on 2023-12-31 is left out, while one closed on
        // that day or still open is kept. A NULL BALCO also drops the row, because NOT STARTING
        // WITH is then unknown.
        p.push_back(
            {QStringLiteral("Conta Corrente"),
             "SELECT ENVIADO_TCE, EMPRESA, BANCO, AGENCIA, CONTA, CONTAC, RECUR, DTLAN,"
             " TIPO, VINGRUPO, VINCODIGO, BALCO_TCE, BALCO, DATA_ENCERRA FROM DESCON"
             " WHERE BALCO NOT STARTING WITH '3111' AND BALCO NOT STARTING WITH '3114'"
             " AND (DATA_ENCERRA IS NULL OR DATA_ENCERRA >= ?)",
             true,
             "DESCON",
             {enviado(), coluna("EMPRESA", "Empresa"), coluna("BANCO", "Banco"),
              coluna("AGENCIA", "Agência"), coluna("CONTA", "Conta Red."),
              coluna("CONTAC", "Conta Compl."), coluna("RECUR", "Descrição"),
              coluna("DTLAN", "Data Abertura"), coluna("TIPO", "Tipo"),
              coluna("VINGRUPO", "Vínculo Gr."), coluna("VINCODIGO", "Vínculo Cód."),
              oculta("BALCO_TCE", "Conta Contábil"), oculta("BALCO"), oculta("DATA_ENCERRA")},
             {QStringLiteral("CONTA")},
             false,
             {filtro("Conta Compl.", "CONTAC", TipoFiltro::Contem),
              filtro("Conta Red.", "CONTA", TipoFiltro::IgualTexto)},
             true});
        return p;
    }();
    return paginas;
}

} // namespace kavro::seq
