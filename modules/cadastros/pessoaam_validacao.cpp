/*
 * Checks one registry row and logs a finding for each rule it fails, with a text that tells the
 * user which person to correct. An empty document ends the checks after its own finding; otherwise
 * they run on independently, so one row may produce several findings.
 */
#include "modules/cadastros/pessoaam_validacao.h"

#include "shell/cp1252.h"
#include "shell/util_documento.h"
#include "shell/util_texto.h"

namespace kavro::cadastros {

// Fields are compared as text. The small lambdas build the person's identification when a check
// fails, converting the stored bytes to QString.
void PessoaAM_MSG(const engine::Registro& r, engine::Achados& achados) {
    const QString modulo = QStringLiteral("MÓDULO KAVRO - CADASTRO PESSOAAM\r");
    const std::string doc = r.texto("DOC");
    const std::string tipo = r.texto("TIPODOC");
    auto nome = [&] { return fromCp1252(r.texto("NOME")); };
    auto documento = [&] { return fromCp1252(doc); };
    auto ondeCompleto = [&] {
        return modulo + " (NOME: " + nome() + "\r" + " CPF/CNPJ Nº: " + documento() + ")";
    };
    auto registrar = [&](const char* descricao, const QString& resolver) {
        achados.registrar(QString::fromUtf8(descricao), resolver);
    };

    // A document of spaces is reported here but does not stop the checks, because the return below
    // tests for a truly empty text. With type "2", three spaces give this finding and then "CPF
    // Inválido.", as the size is 3 and not 11.
    if (util::Apara(doc).empty())
        registrar("CPF/CNPJ não informado.", modulo + " (NOME: " + nome() + ")");
    if (doc.empty()) return;
    // The size test comes first and counts punctuation: "123.456.789-09" has 14 characters and is
    // refused without calling Valida_CPF.
    if (tipo == "2" && (doc.size() != 11 || !util::Valida_CPF(doc)))
        registrar("CPF Inválido.", modulo + " (CPF Nº: " + documento() + " NOME: " + nome() + ")");
    if (tipo == "3" && (doc.size() != 14 || !util::Valida_CNPJ(doc)))
        registrar("CNPJ Inválido.",
                  modulo + " (CNPJ Nº: " + documento() + " NOME: " + nome() + ")");
    if (util::Texto_Em_Branco(r.texto("NOME")))
        registrar("Nome não informado.", modulo + " (CPF/CNPJ Nº: " + documento() + ")");
    if (util::Texto_Em_Branco(r.texto("ENDERECO")))
        registrar("Endereço não informado.", ondeCompleto());
    if (util::Texto_Em_Branco(r.texto("CEP"))) registrar("CEP não informado.", ondeCompleto());
    if (util::Texto_Em_Branco(r.texto("UF"))) registrar("UF não informado.", ondeCompleto());
    // Only the length is tested, so an empty code and a six-digit one get the same finding.
    if (r.texto("IBGE").size() < 7) registrar("IBGE não informado corretamente.", ondeCompleto());
    if (util::Texto_Em_Branco(tipo)) registrar("Tipo de Documento não informado.", ondeCompleto());
}

} // namespace kavro::cadastros
