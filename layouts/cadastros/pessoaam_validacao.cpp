/*
 * Checks one row of the person registry and logs a separate entry for each failed check, with a
 * text that tells the user which person to correct. The checks work on the stored Windows-1252
 * bytes; only the messages are converted to QString. An empty document ends the checks early,
 * otherwise all the remaining ones run and one row can log several errors.
 */
#include "layouts/cadastros/pessoaam_validacao.h"

#include "engine/tdmgerar.h"
#include "shell/cp1252.h"
#include "shell/util_documento.h"
#include "shell/util_texto.h"

namespace kavro::cadastros {

bool PessoaAM_MSG(const engine::Registro& r, engine::TDmGerar& g) {
    const QString arquivo = QStringLiteral("PessoaAM");
    const QString modulo = QStringLiteral("MÓDULO KAVRO - CADASTRO PESSOAAM\r");
    const std::string doc = r.texto("DOC");
    const std::string tipo = r.texto("TIPODOC");
    const QString nome = fromCp1252(r.texto("NOME"));
    const QString documento = fromCp1252(doc);
    const QString ondeCompleto =
        modulo + " (NOME: " + nome + "\r" + " CPF/CNPJ Nº: " + documento + ")";
    bool erro = false;
    auto registrar = [&](const char* descricao, const QString& resolver) {
        g.Gravar_Erro(arquivo, QString::fromUtf8(descricao), r.posicao(), resolver);
        erro = true;
    };

    if (util::Apara(doc).empty())
        registrar("CPF/CNPJ não informado.", modulo + " (NOME: " + nome + ")");
    // Without a document the later checks are skipped. This tests the untrimmed text, so a
    // document of spaces only, logged just above, still goes on.
    if (doc.empty()) return erro;
    // The length is tested first, so Valida_CPF is called only with 11 bytes. A CPF still carrying
    // its dots and dash has 14 and is refused.
    if (tipo == "2" && (doc.size() != 11 || !util::Valida_CPF(doc)))
        registrar("CPF Inválido.", modulo + " (CPF Nº: " + documento + " NOME: " + nome + ")");
    if (tipo == "3" && (doc.size() != 14 || !util::Valida_CNPJ(doc)))
        registrar("CNPJ Inválido.", modulo + " (CNPJ Nº: " + documento + " NOME: " + nome + ")");
    if (util::Texto_Em_Branco(r.texto("NOME")))
        registrar("Nome não informado.", modulo + " (CPF/CNPJ Nº: " + documento + ")");
    if (util::Texto_Em_Branco(r.texto("ENDERECO")))
        registrar("Endereço não informado.", ondeCompleto);
    if (util::Texto_Em_Branco(r.texto("CEP"))) registrar("CEP não informado.", ondeCompleto);
    if (util::Texto_Em_Branco(r.texto("UF"))) registrar("UF não informado.", ondeCompleto);
    if (r.texto("IBGE").size() < 7) registrar("IBGE não informado corretamente.", ondeCompleto);
    if (util::Texto_Em_Branco(tipo)) registrar("Tipo de Documento não informado.", ondeCompleto);
    return erro;
}

} // namespace kavro::cadastros
