/*
 * Turns exceptions and database error texts into the messages the user reads. There are two
 * separate paths. AppException starts from the exception: its type and server code select a set of
 * rules, and the resulting DecisaoErro carries the messages and whether to reconnect.
 * apresentarErroBanco starts from the text alone and looks for constraint names and phrases in it.
 * On both paths the rules only build messages, and mostrar() passes them to the sink.
 */
#include "shell/apperror.h"

#include "shell/cp1252.h"

#include <QStringDecoder>
#include <QStringList>

#include <cstdio>
#include <map>
#include <optional>

namespace kavro {
namespace {

const QString kAtencao = QStringLiteral("Atenção");
const QString kEstrutura = QStringLiteral("ERRO DE ESTRUTURA");

MensagemErro info(const QString& texto, const QString& titulo = kAtencao) {
    return {MessageKind::Information, texto, titulo};
}

const QString kAtualizeEstrutura =
    QStringLiteral("Atualize a estrutura dos arquivos!!!\rComo: \"Módulo Principal\"- Menu "
                   "\"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\r");

// Server codes of the status vector and their explanations; 'comMensagem' appends the
// server's own text.
struct TextoServidor {
    QString texto;
    bool comMensagem = false;
};

// Built on the first call and then reused. An entry that leaves out the second value has
// comMensagem false and hides the server's own text.
const std::map<std::intptr_t, TextoServidor>& textosServidor() {
    static const std::map<std::intptr_t, TextoServidor> t = {
        {335544321, {"Expressão numérica inválida ou string truncada. Contate Suporte"}},
        {335544324, {"Endereço inválido para o Banco de dados. Conexão não está Ativa", true}},
        {335544346, {"Tabelas de Sistema Corrompidas"}},
        {335544363, {"Operação inválida. Transação inválida ou Nula. Reinicie o Computador "}},
        {335544375,
         {"O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase Server "
          "não foi instalado\r(*) O Interbase Server foi desinstalado do Servidor\r(*) O "
          "Serviço do Interbase Server não está sendo ativado na inicalização do "
          "Windows\rdigite CTRL+ALT+DEL Verifique se o serviço INTERBASE SERVER está ativo"}},
        {335544402, {"Internal ERROR. ", true}},
        {335544415, {"Internal ERROR. ", true}},
        {335544451,
         {"A atualização atual conflita com outro processo na rede\rO Registro pode estar "
          "sendo atualizado por outro Usuário"}},
        {335544466,
         {"Este registro não pode ser excluído porque\rExistem outros que dependem dele e que "
          "não foram excluídos"}},
        {335544472,
         {"Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador", true}},
        {335544517, {"Exceção encontrata no banco de dados. ", true}},
        {335544531, {"Voce não pode entrar com um Registro NULO."}},
        {335544665, {"Chave Primária já existente. Regitro não pode ser duplicado"}},
        {335544676, {"Falta de Memória no Servidor Interbase"}},
        {335544706, {"O Nome do Servidor não foi Encontrado ", true}},
        {335544721, {"O servidor de rede selecionado no SetupServer não foi encontrado ", true}},
        {335544722, {"Erro na Conexão de Rede Local ", true}},
        {335544726, {"Erro Lendo dados da Conexão. Contate o Adminstrador da Rede"}},
        {335544741,
         {"Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede "
          "na \rlocalidade selecionada ou tente mais tarde."}},
        {335544751,
         {"O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido"}},
        {335544753, {"Usuário Já Existente no Interbase"}},
        {335544754, {"Erro Adicionando Usuário"}},
        {335544755, {"Erro Modificando dados do Usuário"}},
        {335544756, {"Erro deletando Usuário do Servidor Interbase"}},
    };
    return t;
}

// Declared ahead because erroServidor() falls back on it for codes it does not know.
DecisaoErro outroErro(const QString& msg);

// Expects an error with a server code. The two special cases come first, then the table, and last
// the text rules of outroErro(); only that last step can ask for a reconnection here.
DecisaoErro erroServidor(const db::DbError& e, const QString& msg, const ContextoErro& contexto) {
    DecisaoErro d;
    // Its first code is the generic I/O error; the second says why.
    if (e.hasGds(kGdsBancoAbertoPorOutroPrograma)) {
        d.mensagens.push_back({MessageKind::Error,
                               explicacaoBancoAbertoPorOutroPrograma() + "\r\r" + msg,
                               "Erro na Base de Dados"});
        return d;
    }
    const std::intptr_t code = e.gdsCode();
    if (code == 335544404) {
        d.mensagens.push_back(info("Foi detecado corrupção no Banco de Dados.\r Anote o módulo "
                                   "que está operando e contate " +
                                   contexto.contatoSuporte));
        return d;
    }
    const auto& t = textosServidor();
    const auto it = t.find(code);
    // For example, 335544665 (duplicate key) shows just the explanation, while 335544721 (network
    // server) shows the explanation followed by the server's message.
    if (it != t.end())
        d.mensagens.push_back(info(it->second.texto + (it->second.comMensagem ? msg : QString())));
    if (d.mensagens.empty()) {
        // A code outside the table still ended the user's action: it is explained like any
        // other error rather than passed over in silence.
        return outroErro(msg);
    }
    return d;
}

// The field name in single quotes that starts six characters after "Field".
QString campoEntreAspas(const QString& msg, qsizetype posField) {
    // The six characters are "Field" and a blank, so the rest begins with the opening quote and
    // the search for the closing one starts at 1. "Field 'NOME' not found" leaves "'NOME' not
    // found", the quote is found at 5, and the four characters from 1 are NOME. Without a closing
    // quote the whole rest is taken.
    const QString resto = msg.mid(posField + 6);
    const qsizetype fim = resto.indexOf('\'', 1);
    return fim < 0 ? resto.mid(1) : resto.mid(1, fim - 1);
}

// Cuts the four parts out by fixed offsets, so it depends on the exact English wording; the caller
// has already checked that the first phrase is present. Take "120 is not a valid value for field
// 'PercPerda'. The allowed range is 0 to 100": the value is 120, the field PercPerda, the limits 0
// and 100. A text without the range part or without "to" is returned unchanged.
QString textoFaixa(const QString& msg) {
    const qsizetype p = msg.indexOf("is not a valid value for field");
    const qsizetype a = msg.indexOf("The allowed range is");
    if (a < 0) return msg;
    // The first "to" after the range's start: a field named "PercCusto" must not cut it.
    const qsizetype t = msg.indexOf("to", a + 20);
    if (t < 0) return msg;
    const QString valor = msg.left(p).trimmed();
    // The phrase has 30 characters, and a blank and a quote follow, hence 32. The 35 adds the
    // three characters "'. " between the name and the range phrase.
    QString campo = msg.mid(p + 32, a - p - 35).trimmed();
    const QString baixo = msg.mid(a + 20, t - (a + 20)).trimmed();
    const QString alto = msg.mid(t + 2).trimmed();
    if (campo == "PercConsumo")
        campo = "Percentual de Consumo";
    else if (campo == "PercPerda")
        campo = "Percentual da Perda";
    return "O Valor Informado de: <" + valor + "%> é Inválido!!  O Valor do Campo  <" + campo +
           ">  deve estar entre  <" + baixo + ">  e  <" + alto + "%>";
}

// Our own layer's texts that mean the same as the data-access layer's English ones.
QString equivalenteDaCamada(const QString& msg) {
    // Rewrites the text so that the rules in cadeiaComum() need to know one wording only. "coluna
    // não encontrada na consulta: NOME" becomes "consulta: Field 'NOME' not found", from which the
    // field NOME and the table "consulta" are then read. A closed connection becomes an "Unable to
    // complete" text and so leads to a reconnection.
    static const QString naoEncontrada = QStringLiteral("coluna não encontrada na consulta: ");
    if (msg.startsWith(naoEncontrada))
        return "consulta: Field '" + msg.mid(naoEncontrada.size()) + "' not found";
    if (msg == QStringLiteral("conexão fechada"))
        return "Unable to complete network request: " + msg;
    return msg;
}

// Rules shared by the data-access-layer errors and the other data-set errors.
DecisaoErro cadeiaComum(const QString& original, Reconexao variante) {
    // Rules are tried from top to bottom and the first match returns, so moving one can change
    // which message wins. Matching uses the rewritten text, but the connection message and the
    // final fallback show the original.
    const QString msg = equivalenteDaCamada(original);
    const QString up = msg.toUpper();
    DecisaoErro d;
    // Returns a copy of the decision, so 'reconexao' has to be set before this is called, as the
    // connection rule does.
    auto mostra = [&](MensagemErro m) {
        d.mensagens.push_back(std::move(m));
        return d;
    };
    const qsizetype posField = msg.indexOf("Field");
    if (posField >= 0 && up.contains("NOT FOUND")) {
        // What stands before "Field" is the table name with ": " after it, so two characters are
        // dropped: "consulta: Field" gives "consulta". The minimum keeps the cut within the text
        // when "Field" stands at position 0 or 1.
        const QString tabela = msg.left(posField).chopped(std::min<qsizetype>(2, posField));
        return mostra(info("O Campo \"" + campoEntreAspas(msg, posField) +
                               "\" não foi encontrado na tabela " + tabela + "!! \r" +
                               kAtualizeEstrutura +
                               "Caso a atualização não resolver o problema, atualize a "
                               "\"Definição das tabelas\"-\"TABDEF\" pelo \"ATUALIZADOR "
                               "AUTOMÁTICO\" ou pela internet no site.",
                           kEstrutura));
    }
    if (posField >= 0 && up.contains("IS NOT OF THE EXPECTED TYPE"))
        return mostra(info("O Tipo do Campo \"" + campoEntreAspas(msg, posField) +
                               "\" foi modificado !!  \rAtualize a estrutura dos "
                               "arquivos!!!\rEntre no \"Módulo Principal\"- Menu "
                               "\"Utilitarios\"-\"Correção da Base de Dados\" - \"Correção da "
                               "Estrutura\"!!!\r\rCaso a atualização não resolver o problema, "
                               "atualize a \"Definição das tabelas\" pela internet no site.",
                           kEstrutura));
    // Only the bare text gets this warning. A longer text that contains the phrase reaches the
    // later "Key violation" rule, which also shows the text itself.
    if (msg == "Key violation")
        return mostra({MessageKind::Warning,
                       "Não foi possível inserir este Registro. Violação de Chave!!", kAtencao});
    if (msg == "Master has detail records. Cannot delete or modify.")
        return mostra(info("Não é possivel deletar este registro.\rEstá sendo utilizado em "
                           "outro(s) cadastro(s).\r\rVerifique e tente novamente..."));
    if (msg.contains("a valid date")) return mostra(info("Data inválida, favor redigitá-la."));
    // Skips "Field " (6) and stops before the blank ahead of the phrase. In "Field 'NOME' must
    // have a value" the phrase starts at 13, so 13 - 1 - 6 = 6 characters give 'NOME' with its
    // quotes. The maximum matters because mid() takes a negative length as "to the end".
    if (const qsizetype p = msg.indexOf("must have a value"); p >= 0)
        return mostra(info("O Campo " + msg.mid(6, std::max<qsizetype>(0, p - 1 - 6)) +
                           " deve ser preenchido!!"));
    if (msg.contains("Record locked by another user"))
        return mostra(info("Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro "
                           "usuário.\r\rVerifique, ou tente mais tarde."));
    if (msg == "Record/Key deleted")
        return mostra(info("Este registro foi excluído por outro usuário!!"));
    // The name follows the seven characters of "Field: "; without that marker the message is shown
    // with no name.
    if (msg.contains("Field value required")) {
        const qsizetype p = msg.indexOf("Field: ");
        return mostra(info("O Campo " + (p < 0 ? QString() : msg.mid(p + 7).trimmed()) +
                           " deve ser preenchido!!"));
    }
    if (msg == "Cannot perform this operation on a closed dataset")
        return mostra(info("Um Arquivo utilizado por esta janela não está Aberto!!"));
    if (msg.contains("There is no default printer currently selected"))
        return mostra(info("ATENÇÃO! Não existe impressora instala ou definida como padrão."));
    if (msg.contains("Table does not exist")) {
        const qsizetype p = msg.indexOf("File: ");
        return mostra(info("O Arquivo não existe. -> " + (p < 0 ? QString() : msg.mid(p + 6))));
    }
    if (msg.contains("Dataset not in edit or insert mode"))
        return mostra(info("O Arquivo não está em modo edição ou inserção!!"));
    if (msg.contains("Cannot focus a disable"))
        return mostra(info("Não é possível focar uma janela invisível ou inexistente!!"));
    if (msg.contains("empty dataset"))
        return mostra(info("Operação inválida em uma tabela vazia!!"));
    if (msg.contains("Circular datalinks are not"))
        return mostra(info("Ocorreu um Circular Datalink!!"));
    if (msg.contains("is not a valid floating point"))
        return mostra(info("Número inválido favor redigitá-lo!"));
    if (msg.contains("Key violation"))
        return mostra(info("Violação de chave primária! Código já existe! Verifique! \r" + msg));
    if (msg.contains("Invalid input value."))
        return mostra(info("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] "
                           "para retornar o conteúdo anterior"));
    if (msg.contains("is not a valid value for field")) return mostra(info(textoFaixa(msg)));
    // The caller chooses the kind of reconnection: database errors without a code just reopen,
    // data-set errors show the connection parameters first.
    if (up.contains("UNABLE TO COMPLETE")) {
        d.reconexao = variante;
        return mostra(info("FALHA DE CONEXÃO. TENTE NOVAMENTE!!" + original));
    }
    // A text no rule knows is shown as it came. An empty text gives no message at all.
    if (!original.isEmpty()) d.mensagens.push_back(info(original));
    return d;
}

// The line that starts at 'inicio'; Firebird begins each line of its status after the first
// with "-", which is not part of the name it reports.
QString linhaAte(const QString& s, qsizetype inicio) {
    const qsizetype fim = s.indexOf('\n', inicio);
    QString linha = fim < 0 ? s.mid(inicio) : s.mid(inicio, fim - inicio);
    if (linha.startsWith('-')) linha.remove(0, 1);
    return linha.trimmed();
}

// Last resort for exceptions without rules of their own and for server codes outside the table. It
// gives exactly one message whatever the text is.
DecisaoErro outroErro(const QString& msg) {
    const QString up = msg.toUpper();
    DecisaoErro d;
    if (up.contains("TABLE UNKNOWN")) {
        // "TABLE UNKNOWN" has 13 characters and the line feed is the fourteenth, so reading starts
        // on the next line: "Table unknown", then "-CLIENTES", gives CLIENTES. The position is
        // found in the upper-case copy but used on the original, which requires both to have the
        // same length.
        d.mensagens.push_back(
            info("A Tabela \"" + linhaAte(msg, up.indexOf("TABLE UNKNOWN") + 14) +
                     "\" não foi encontrada no banco de dados !! \r" + kAtualizeEstrutura +
                     "Caso a atualização não resolver o problema, atualize a \"Definição das "
                     "tabelas\"-\"TABDEF\" pelo atualizador automático ou pela internet no site. ",
                 kEstrutura));
    } else if (up.contains("COLUMN UNKNOWN")) {
        // Here the offset is the 7 characters of "UNKNOWN" plus the line feed, so the column name
        // is read from the following line.
        d.mensagens.push_back(
            info("O Campo \"" + linhaAte(msg, up.indexOf("UNKNOWN") + 8) +
                     "\" não foi encontrado na tabela !! \r" + kAtualizeEstrutura +
                     "Caso a atualização não resolver o problema, atualize a \"Definição das "
                     "tabelas\"-\"TABDEF\" através do módulo \"atualizador automático via "
                     "internet\" ou pelo site.",
                 kEstrutura));
    } else if (up.contains("UNABLE TO COMPLETE")) {
        d.mensagens.push_back(info("FALHA DE CONEXÃO. TENTE NOVAMENTE!!" + msg));
        d.reconexao = Reconexao::MostrarParametrosReabrir;
    } else {
        d.mensagens.push_back(info("O seguinte erro ocorreu...\rErro:" + msg));
    }
    return d;
}

} // namespace

QString explicacaoBancoAbertoPorOutroPrograma() {
    return QStringLiteral(
        "O banco de dados está aberto por outro programa neste computador (outra cópia do "
        "KAVRO ou um módulo do sistema KOLV) e não pode ser usado por dois programas ao mesmo "
        "tempo sem um servidor.\rFeche o outro programa e tente de novo, ou configure um "
        "servidor Firebird (\"Servidor\" no KOLV.INI) para que vários programas usem o banco "
        "juntos.");
}

QString textoDoErro(const std::exception& e) {
    const std::string_view bytes = e.what();
    // Our own messages are UTF-8; the server's come in the connection's Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() returns an object that does its work when converted to QString, so hasError() means
    // something only after this assignment. The Stateless flag makes a sequence cut off at the end
    // count as an error instead of being kept for a next call. Plain ASCII reads the same in both
    // encodings; a Windows-1252 "ão" is not valid UTF-8 and takes the fallback.
    QString texto = utf8.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (!utf8.hasError()) return texto;
    return fromCp1252(bytes);
}

// Chooses the rules by the exception's dynamic type, which is why it must arrive by reference and
// not as a sliced copy. The first matching type wins. It decides only: showing messages and
// reconnecting are left to AppException().
DecisaoErro decidirAppException(const std::exception& e, const ContextoErro& contexto) {
    const QString msg = textoDoErro(e);
    if (const auto* dbe = dynamic_cast<const db::DbError*>(&e)) {
        // Code 0 means there is no server status to look up, so only the text can tell what
        // happened.
        if (dbe->gdsCode() != 0) return erroServidor(*dbe, msg, contexto);
        const QString low = msg.toLower();
        // Both phrases are needed. A library that fails to load for another reason goes on to the
        // common text rules.
        if (low.contains("cannot load vendor library") && low.contains("architecture"))
            return {{{MessageKind::Error,
                      "DLL de conexão “FBCLIENT.DLL” do Firebird instalado no servidor deve ser "
                      "de mesma versão e 32 bits (x86).\r\r" +
                          msg,
                      kAtencao}}};
        return cadeiaComum(msg, Reconexao::Reabrir);
    }
    // Uses the same text rules as a database error without a code; the difference is that a lost
    // connection also shows the parameters.
    if (dynamic_cast<const DataSetError*>(&e))
        return cadeiaComum(msg, Reconexao::MostrarParametrosReabrir);
    if (dynamic_cast<const ConversionError*>(&e) ||
        dynamic_cast<const std::invalid_argument*>(&e) ||
        dynamic_cast<const std::out_of_range*>(&e))
        return {{info("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro "
                      "da faixa permitida! O seguinte Erro Ocorreu:" +
                      msg)}};
    // A memory access violation is no C++ exception: the process ends before reaching here.
    return outroErro(msg);
}

// Lists the connection parameters for display, one per line, with password and user name replaced
// by asterisks. The replacement runs over the whole text, so either value is also hidden where it
// appears in another parameter, such as the database path.
QString parametrosMascarados(const db::ConnectParams& p) {
    QStringList linhas{"database=" + QString::fromStdString(p.location),
                       "user_name=" + QString::fromStdString(p.user),
                       "password=" + QString::fromStdString(p.password),
                       "lc_ctype=" + QString::fromStdString(p.charset)};
    if (!p.role.empty()) linhas << "sql_role_name=" + QString::fromStdString(p.role);
    QString texto = linhas.join('\r');
    // The fixed length keeps the mask from telling how long the value is.
    const QString mascara(11, '*');
    // The password goes first because it may contain the user name: masking the user first would
    // break up the password and leave its other characters readable. Empty values are skipped,
    // since replacing an empty string would put the mask between all characters.
    for (const std::string& segredo : {p.password, p.user})
        if (!segredo.empty()) texto.replace(QString::fromStdString(segredo), mascara);
    return texto;
}

void mostrar(const std::vector<MensagemErro>& mensagens, MessageSink& sink) {
    for (const auto& m : mensagens)
        sink.show(m.tipo, m.texto, m.titulo);
}

// Shows the messages first, then the parameters if the decision asks for them, and reconnects
// last, so the user knows the cause before anything is reopened.
void AppException(const std::exception& e, const ContextoErro& contexto, MessageSink& sink) {
    try {
        const DecisaoErro d = decidirAppException(e, contexto);
        mostrar(d.mensagens, sink);
        if (d.reconexao == Reconexao::Nenhuma) return;
        // The parameters callback is optional; without it this message is skipped and the
        // reconnection still follows.
        if (d.reconexao == Reconexao::MostrarParametrosReabrir && contexto.parametros)
            sink.show(MessageKind::Information, parametrosMascarados(contexto.parametros()),
                      kAtencao);
        // Reached for both kinds of reconnection. A context without this callback ends here with
        // the messages alone.
        if (contexto.reconectar) contexto.reconectar();
    } catch (const std::exception& falha) {
        // The reconnection failed too: say so once, never loop.
        mostrar(decidirAppException(falha, ContextoErro{{}, {}, contexto.contatoSuporte}).mensagens,
                sink);
    } catch (...) {
    }
}

// Rethrows the stored exception because only a caught object gives back its real type, which the
// rules depend on. A null pointer shows nothing.
void AppException(std::exception_ptr e, const ContextoErro& contexto, MessageSink& sink) {
    try {
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        AppException(ex, contexto, sink);
    } catch (...) {
        // An exception not derived from std::exception carries no readable text, so the label
        // stands alone.
        sink.show(MessageKind::Information, "O seguinte erro ocorreu...\rErro:", kAtencao);
    }
}

namespace {

// From 'marca' in the text up to and including the next double quote, after a line feed.
QString nomeDaChecagem(const QString& texto, const QString& up, const QString& marca) {
    // Callers have already found 'marca' in the text, so 'ini' is valid. With the marker FK_, a
    // text holding "FK_ITEM" in double quotes gives FK_ITEM and its closing quote; if no quote
    // follows, the rest of the text is taken. As in outroErro(), the position comes from the
    // upper-case copy.
    const qsizetype ini = up.indexOf(marca);
    const qsizetype aspas = texto.indexOf('"', ini);
    return "\n" + (aspas < 0 ? texto.mid(ini) : texto.mid(ini, aspas - ini + 1));
}

// Removes blanks only, at both ends. A value padded with blanks would otherwise fail comparisons
// such as the one with "N".
std::string aparado(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    while (!s.empty() && s.front() == ' ')
        s.erase(s.begin());
    return s;
}

// Step 1: unique violation of the discount detail, explained when the parameters say the
// discount balance follows the revenue detail. nullopt: not handled (or could not read).
std::optional<MensagemErro> detalheDesconto(const QString& texto, const ConexaoTraducao& c) {
    // Without a way to open a connection the parameters cannot be read, and the caller goes on
    // with its general rules.
    if (!c.abrir) return std::nullopt;
    std::shared_ptr<db::Connection> con;
    try {
        con = c.abrir();
        auto valor = [&](const char* variavel) -> std::string {
            // The filter is appended as SQL text, so it has to continue the WHERE clause; module
            // and variable are bound as parameters. A variable that is not there yields an empty
            // string.
            auto r = con->query("SELECT A.VALOR FROM CONFIG_KOLV A WHERE A.MODULO = ? AND "
                                "A.VARIAVEL = ?" +
                                    c.filtroDB,
                                {std::string("CONTAS"), std::string(variavel)});
            return r.next() ? aparado(r.text(0)) : std::string();
        };
        const std::string receita = valor("RECEITA_DETALHE");
        const std::string contaPag = valor("CTA_PAG_DESCO");
        con->close();
        // Any one of the three values is enough. If both variables are missing, both strings are
        // empty, nothing matches and the violation is left to the other rules.
        if (receita == "N" || receita == "ME" || contaPag == "N")
            return MensagemErro{
                MessageKind::Warning,
                "Violação de Chave Única de Detalhamento ao inserir descontos de "
                "pagamento!\r\rConforme parametrizado, o sistema está controlando o saldo "
                "financeiro do desconto pelo Detalhamento da Ficha de Receita. \r\rVerifique se "
                "existe Detalhamento da Conta Corrente igual o Detalhamento da Ficha de Receita. "
                "\r\rOBS: Esta verificação ocorre independente do Detalhamento da Conta Corrente "
                "possuir data de encerramento. \r\rDescrição do problema: \r" +
                    texto,
                kAtencao};
    } catch (...) {
        // A failed lookup must not take the place of the error being explained, so it ends as "not
        // handled". 'con' is still null when opening was what failed.
        if (con) con->close();
    }
    return std::nullopt;
}

// Step 8: a database blocked for maintenance names who blocked it.
std::optional<MensagemErro> bancoBloqueado(const QString& texto, const ConexaoTraducao& c) {
    if (!c.abrir) return std::nullopt;
    std::shared_ptr<db::Connection> con;
    try {
        con = c.abrir();
        auto r = con->query("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI");
        // Starts with the original text, which is what the user sees when CADCLI has no row or its
        // flag is not "S". Once the query succeeds a message is therefore returned in every case;
        // nullopt means that the table could not be read.
        QString mensagem = texto;
        if (r.next() && aparado(r.text(0)) == "S")
            mensagem = "Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para "
                       "manutenção!\r\rA Operação será cancelada.\r\rUsuário responsável pelo "
                       "bloqueio: " +
                       fromCp1252(aparado(r.text(1))) +
                       "\rMensagem do usuário: " + fromCp1252(aparado(r.text(2))) +
                       "\r\rErro:" + texto;
        r.close();
        con->close();
        return MensagemErro{MessageKind::Error, mensagem, "Erro"};
    } catch (...) {
        if (con) con->close();
    }
    return std::nullopt;
}

} // namespace

// Unlike the exception rules, these do not exclude one another: each match adds its message in the
// order below, so a text that contains both "DEADLOCK" and "FK_" gives two. The list returned is
// never empty, because an unmatched text gets the general message at the end.
std::vector<MensagemErro> Traduzir_Erro_Banco(const QString& texto, const ConexaoTraducao& c) {
    const QString up = texto.toUpper();
    std::vector<MensagemErro> out;
    bool tratado = false;
    // Adds a message and marks the text as handled in one step. The rules that push a message
    // themselves must set 'tratado' too, or the general message would be shown as well.
    auto erro = [&](const QString& t) {
        out.push_back({MessageKind::Error, t, "Erro"});
        tratado = true;
    };
    // The four fragments must all be present before a connection is opened to read the parameters.
    // When no explanation comes back, the rules below still examine the same text.
    if (up.contains("UNQ1_DESCON_DETALHE") && up.contains("_RECEIT_DESCON_DETALHE") &&
        up.contains("_DESCSUB") && up.contains("_SUBORD")) {
        if (auto m = detalheDesconto(texto, c)) {
            out.push_back(*m);
            tratado = true;
        }
    }
    if (up.contains("DEADLOCK")) {
        out.push_back({MessageKind::Warning,
                       "Ocorreram Problemas com conflito de transação! \r\rTente novamente! Se "
                       "persistir o problema entre em contato com seu representante ou suporte "
                       "técnico, informando o problema abaixo.\r\rDescrição do problema: \r" +
                           texto,
                       kAtencao});
        tratado = true;
    }
    if (up.contains("VALOR_MENOR_ANULADO"))
        erro("Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar negativo "
             "devido já existir uma anulação! \rA Operação será cancelada.\r\r Checagem:" +
             nomeDaChecagem(texto, up, "VALOR_MENOR_ANULADO"));
    if (up.contains("FK_"))
        erro("Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando "
             "alterar ou excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:" +
             nomeDaChecagem(texto, up, "FK_"));
    if (up.contains("UNIQUE INDEX") || up.contains("PK_"))
        erro("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação "
             "será cancelada.\r" +
             up);
    if (up.contains("MUST HAVE A VALUE"))
        erro("Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor");
    if (up.contains("COLUMN UNKNOWN"))
        erro("Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar "
             "Atualização do TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio "
             "Anterior\r\rErro Campo Não Encontrado:" +
             up);
    // If the lock details cannot be read, 'tratado' stays as it was, and a text that matched
    // nothing else falls to the general message below.
    if (up.contains("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!") ||
        up.contains("FALHA CATASTRÓFICA")) {
        if (auto m = bancoBloqueado(texto, c)) {
            out.push_back(*m);
            tratado = true;
        }
    }
    if (!tratado) erro("Ocorreram Problemas...\r" + texto);
    return out;
}

// Takes text that is already decoded, as textoDoErro() returns it. It shows messages only and,
// unlike AppException(), never tries to reconnect.
void apresentarErroBanco(const QString& texto, const ConexaoTraducao& conexao, MessageSink& sink) {
    mostrar(Traduzir_Erro_Banco(texto, conexao), sink);
}

} // namespace kavro
