/*
 * Reads court files back and lists where they depart from their layouts and from the run's
 * summary. validarPasta takes the exercise from the summary, finds each file's layout by its name,
 * compares the file with its summary entry and passes the bytes to validarArquivo. There a
 * Conferencia cuts them into lines and fields, and problemaDoCampo judges each field against its
 * declaration. Problems in the files are gathered as findings, so one bad line does not hide the
 * next; a folder that is absent or unreadable raises ValidacaoError instead.
 */
#include "engine/validacaoarquivos.h"

#include "engine/catalogo.h"
#include "engine/resumo.h"
#include "engine/tdmgerar.h"
#include "shell/cp1252.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <set>
#include <string_view>

namespace kavro::engine {
namespace {

using Forma = std::vector<const Campo*>;

QString q(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// For bytes taken from the checked file, which are Windows-1252; q() is for the names in the
// declarations, which are UTF-8.
QString t(std::string_view cp1252) {
    return fromCp1252(cp1252);
}

// The fields of each way of writing a line: one per reading of the layout, for the exercise
// or, when it is not known, for every exercise the declaration tells apart.
std::vector<Forma> formasDaLinha(const Layout& layout, int exercicio) {
    // The layout's own lists, never the copies passos() hands out: the shapes point into them.
    std::vector<const ListaCampos*> listas;
    // The main list gives a shape only when the layout has a query or a row source of its own.
    // Otherwise only the lists in maisPassos count.
    if (!layout.consulta.vazia() || layout.linhas) listas.push_back(&layout.campos);
    for (const auto& p : layout.maisPassos)
        listas.push_back(&p.campos);
    std::set<int> anos;
    if (exercicio != 0) {
        anos.insert(exercicio);
    } else {
        // With no exercise, one year is tried from each stretch in which the set of fields stays
        // the same. With one field from 2015 on and another up to 2018, the years are 1, 2015 and
        // 2019.
        anos.insert(1);
        for (const auto* l : listas)
            for (const Campo& c : *l) {
                if (c.desdeAno != 0) anos.insert(c.desdeAno);
                if (c.ateAno != 0) anos.insert(c.ateAno + 1);
            }
    }
    std::vector<Forma> formas;
    for (const auto* l : listas)
        for (int ano : anos) {
            Forma f;
            for (const Campo& c : *l)
                if (c.existeEm(ano)) f.push_back(&c);
            // Shapes are compared by pointer, so years with the same fields of one list fall
            // together, while two lists stay apart even if their fields look alike.
            if (std::find(formas.begin(), formas.end(), f) == formas.end())
                formas.push_back(std::move(f));
        }
    return formas;
}

// False for empty text, so a missing piece of a date or an amount does not pass as a number.
bool digitos(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool data(std::string_view dia, std::string_view mes, std::string_view ano) {
    // Must come before the conversions: std::stoi throws on text without a number and would accept
    // a sign or leading blanks. The callers pass pieces of two and four digits, so the values
    // cannot overflow. QDate then refuses days such as 31/02.
    if (!digitos(dia) || !digitos(mes) || !digitos(ano)) return false;
    return QDate(std::stoi(std::string(ano)), std::stoi(std::string(mes)),
                 std::stoi(std::string(dia)))
        .isValid();
}

// What is wrong with one field's text for its kind and width; empty when nothing is. A field
// written empty is a piece the suite did not have: its kind cannot be judged.
QString problemaDoCampo(const Campo& campo, std::string_view v) {
    // Fields marked bruto are not judged at all.
    if (v.empty() || campo.bruto) return {};
    // A width of zero or less turns into 0, which switches off the width tests below.
    const auto largura = static_cast<std::size_t>(std::max(campo.tamanho, 0));
    switch (campo.tipo) {
    case TipoCampo::S:
        // Only the upper limit is tested, as a shorter text is valid. The size is in bytes, which
        // in Windows-1252 is also the number of characters.
        if (largura > 0 && v.size() > largura)
            return QStringLiteral("tem %1 caracteres; o leiaute admite até %2")
                .arg(v.size())
                .arg(largura);
        return {};
    case TipoCampo::N:
    case TipoCampo::NDIR:
    case TipoCampo::CPFSemPontos:
        // The court's own tables put flags ("S"/"N") and four-digit years in numeric fields of
        // width 1, and a number is never cut: only the zero filling can be judged. A number
        // shorter than its width lost its zeros on the way (a spreadsheet, an editor).
        if (largura > 0 && v.size() < largura)
            return QStringLiteral("\"%1\" tem %2 dígito(s); o leiaute pede %3, com zeros à "
                                  "esquerda")
                .arg(t(v))
                .arg(v.size())
                .arg(largura);
        return {};
    case TipoCampo::V:
    case TipoCampo::Q:
    case TipoCampo::Q_1: {
        const std::size_t decimais = campo.tipo == TipoCampo::V   ? 2
                                     : campo.tipo == TipoCampo::Q ? 3
                                                                  : 1;
        // The minus sign is set aside for the pattern and the upper limit but counts towards the
        // lower one. At width 8, "-1234.50" passes with exactly 8 characters, and "-12345.50"
        // passes too, because the 8 characters after the sign do not exceed the width.
        const std::string_view s = v.front() == '-' ? v.substr(1) : v;
        const auto ponto = s.find('.');
        // Both sides of the point need digits, and the right side needs the exact number of
        // decimals. For V, "12.5" fails with one decimal, ".50" fails for its empty left side, and
        // "1.2.3" fails because the rest after the first point is not all digits.
        if (ponto == std::string_view::npos || !digitos(s.substr(0, ponto)) ||
            !digitos(s.substr(ponto + 1)) || s.size() - ponto - 1 != decimais)
            return QStringLiteral("\"%1\" não é um valor com %2 casa(s) decimal(is) separadas "
                                  "por ponto")
                .arg(t(v))
                .arg(decimais);
        // Zero-filled to the width; only an amount whose digits alone fill it is wider.
        if (largura > 0 && v.size() < largura)
            return QStringLiteral("tem %1 caracteres; o leiaute pede %2, com zeros à esquerda")
                .arg(v.size())
                .arg(largura);
        if (largura > 0 && s.size() > largura)
            return QStringLiteral("tem %1 dígitos; o leiaute admite até %2")
                .arg(s.size())
                .arg(largura);
        return {};
    }
    case TipoCampo::D:
        // The size is tested first, so the fixed positions read after it are inside the text.
        if (v.size() == 10 && v[2] == '/' && v[5] == '/' &&
            data(v.substr(0, 2), v.substr(3, 2), v.substr(6, 4)))
            return {};
        return QStringLiteral("\"%1\" não é uma data no formato DD/MM/AAAA").arg(t(v));
    case TipoCampo::DSBarra:
        if (v.size() == 8 && data(v.substr(0, 2), v.substr(2, 2), v.substr(4, 4))) return {};
        return QStringLiteral("\"%1\" não é uma data no formato DDMMAAAA").arg(t(v));
    case TipoCampo::DTRACO:
        // data() expects day, month and year, so the pieces are taken from back to front:
        // "2024-12-31" gives 31, 12 and 2024.
        if (v.size() == 10 && v[4] == '-' && v[7] == '-' &&
            data(v.substr(8, 2), v.substr(5, 2), v.substr(0, 4)))
            return {};
        return QStringLiteral("\"%1\" não é uma data no formato AAAA-MM-DD").arg(t(v));
    case TipoCampo::Outro:
        return {};
    }
    return {};
}

// A file saved again by an editor that speaks UTF-8: every accent became two bytes.
bool pareceUtf8(const QByteArray& bytes) {
    // Plain ASCII is valid UTF-8 too, but its bytes are the same in Windows-1252. Only a file with
    // at least one multibyte character is therefore answered with true.
    bool multibyte = false;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // The first byte tells how many bytes must follow. An "é" in UTF-8 is C3 A9, one byte
        // after the first. In Windows-1252 it is E9, which here asks for two following bytes of
        // the form 10xxxxxx, so a plain letter after it settles that the file is not UTF-8.
        int seguintes = c < 0x80             ? 0
                        : (c & 0xE0) == 0xC0 ? 1
                        : (c & 0xF0) == 0xE0 ? 2
                        : (c & 0xF8) == 0xF0 ? 3
                                             : -1;
        // C0 and C1 could only start an overlong form of an ASCII character, which UTF-8 forbids.
        if (seguintes < 0 || (seguintes == 1 && c < 0xC2)) return false;
        // i + seguintes is the index of the character's last byte. A character cut off by the end
        // of the file is refused here, before the loop below could read past the bytes.
        if (i + seguintes >= bytes.size() && seguintes > 0) return false;
        for (int k = 1; k <= seguintes; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        multibyte = multibyte || seguintes > 0;
        i += 1 + seguintes;
    }
    return multibyte;
}

// The check of one file, with its findings collected in achados_. conferir() moves that list out,
// so an object serves for a single call. The layout is held by reference and formas_ points into
// its field lists, so the layout must outlive the object.
class Conferencia {
public:
    Conferencia(const Layout& layout, int exercicio, QString arquivo)
        : layout_(layout), formas_(formasDaLinha(layout, exercicio)), arquivo_(std::move(arquivo)) {
    }

    std::vector<AchadoValidacao> conferir(const QByteArray& bytes) {
        // An empty file has no findings, whether or not its layout declares it always empty.
        if (bytes.isEmpty()) return std::move(achados_);
        if (layout_.sempreVazio) {
            achado(0, 0, {},
                   QStringLiteral("o TCE declara este arquivo sempre vazio, e ele tem conteúdo"));
            return std::move(achados_);
        }
        // Told once for the file, and the lines are still checked. Each accent then counts as two
        // bytes, so a text field may also be reported as too wide.
        if (pareceUtf8(bytes))
            achado(0, 0, {},
                   QStringLiteral("o arquivo parece gravado em UTF-8 (cada acento em dois "
                                  "bytes); o TCE espera Windows-1252: gere-o novamente em vez "
                                  "de editá-lo"));
        const std::string_view fim = layout_.fimDeLinha;
        // Lines and fields are slices of this view and copy nothing, so bytes must stay unchanged
        // until the end.
        const std::string_view texto(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        long long numero = 0;
        std::size_t inicio = 0;
        // A file that ends in LF gives no extra empty line: "A|1" and "B|2", each with CR LF, take
        // 10 bytes, and after the second line inicio is 10 and the loop stops. A last line without
        // LF runs to the end of the text.
        while (inicio < texto.size()) {
            ++numero;
            const std::size_t lf = texto.find('\n', inicio);
            std::string_view linha = texto.substr(
                inicio, lf == std::string_view::npos ? std::string_view::npos : lf + 1 - inicio);
            inicio = lf == std::string_view::npos ? texto.size() : lf + 1;
            if (linha.size() >= fim.size() && linha.substr(linha.size() - fim.size()) == fim) {
                linha.remove_suffix(fim.size());
            } else {
                achado(numero, 0, {},
                       lf == std::string_view::npos
                           ? QStringLiteral("a última linha não termina com CR LF")
                           : QStringLiteral("a linha termina com LF sem CR (o TCE espera CR LF)"));
                // Without this, the LF left in the line would be reported a second time, as a
                // control character.
                if (!linha.empty() && linha.back() == '\n') linha.remove_suffix(1);
            }
            conferirLinha(numero, linha);
        }
        return std::move(achados_);
    }

private:
    void achado(long long linha, int campo, QString nome, QString mensagem) {
        achados_.push_back({arquivo_, linha, campo, std::move(nome), std::move(mensagem)});
    }

    void conferirLinha(long long numero, std::string_view linha) {
        // Only the first bad byte of a line is reported, so a damaged line does not flood the
        // list; its fields are still checked afterwards.
        for (char c : linha) {
            const auto b = static_cast<unsigned char>(c);
            if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
                achado(numero, 0, {},
                       QStringLiteral("o byte 0x%1 não é um caractere em Windows-1252")
                           .arg(QString::number(b, 16).toUpper()));
                break;
            }
            if (b < 0x20) {
                achado(numero, 0, {},
                       QStringLiteral("a linha tem um caractere de controle (código %1)").arg(b));
                break;
            }
        }
        std::vector<std::string_view> campos;
        // Empty pieces are kept, since positions matter: "A||C" gives three fields. Even an empty
        // line gives one empty field, so campos.back() below has something to read.
        for (std::size_t i = 0;;) {
            const std::size_t barra = linha.find('|', i);
            campos.push_back(linha.substr(
                i, barra == std::string_view::npos ? std::string_view::npos : barra - i));
            if (barra == std::string_view::npos) break;
            i = barra + 1;
        }
        // "A|B|" splits into three pieces, and the empty last one is dropped to leave two fields.
        // "A|B" is reported for the missing bar but keeps both pieces, so its field count still
        // comes out right. An empty line keeps its single piece and is reported.
        if (layout_.separadorAposUltimo) {
            if (campos.back().empty() && campos.size() > 1)
                campos.pop_back();
            else
                achado(numero, 0, {}, QStringLiteral("a linha não termina com \"|\""));
        }
        std::vector<const Forma*> candidatas;
        for (const Forma& f : formas_)
            if (f.size() == campos.size()) candidatas.push_back(&f);
        if (candidatas.empty()) {
            // A set, so that each size is named once and in rising order, as in "5 ou 7".
            std::set<std::size_t> tamanhos;
            for (const Forma& f : formas_)
                tamanhos.insert(f.size());
            QStringList previstos;
            for (auto n : tamanhos)
                previstos << QString::number(n);
            achado(numero, 0, {},
                   QStringLiteral("a linha tem %1 campo(s); o leiaute prevê %2")
                       .arg(campos.size())
                       .arg(previstos.join(QStringLiteral(" ou "))));
            // With the wrong number of fields there is no telling which text belongs to which
            // declaration, so the fields are not judged.
            return;
        }
        // Shapes of the same size (two readings, two exercises): the one the line fits best.
        std::vector<AchadoValidacao> melhor;
        bool primeira = true;
        for (const Forma* f : candidatas) {
            std::vector<AchadoValidacao> desta;
            for (std::size_t i = 0; i < f->size(); ++i) {
                const QString problema = problemaDoCampo(*(*f)[i], campos[i]);
                if (!problema.isEmpty())
                    desta.push_back(
                        {arquivo_, numero, static_cast<int>(i + 1), q((*f)[i]->nome), problema});
            }
            // The shape with the fewest findings wins, and on a tie the earlier one stays. If one
            // shape gives three problems and the next gives one, only that one is reported. A
            // shape without problems ends the search.
            if (primeira || desta.size() < melhor.size()) melhor = std::move(desta);
            primeira = false;
            if (melhor.empty()) break;
        }
        achados_.insert(achados_.end(), melhor.begin(), melhor.end());
    }

    const Layout& layout_;
    std::vector<Forma> formas_;
    QString arquivo_;
    std::vector<AchadoValidacao> achados_;
};

// The summary holds the situation as text, so it is compared with the current descriptions. A
// summary written with other wording would count as a problem.
bool statusComProblema(const QString& situacao) {
    return situacao != descricaoStatus(kGerado) && situacao != descricaoStatus(kSemRegistros);
}

} // namespace

QString AchadoValidacao::texto() const {
    // Parts with the number 0 are left out, so a finding on the whole file reads as its name, a
    // colon and the message.
    QString r = arquivo.isEmpty() ? QStringLiteral("Pasta") : arquivo;
    if (linha > 0) r += QStringLiteral(", linha ") + QString::number(linha);
    if (campo > 0) {
        r += QStringLiteral(", campo ") + QString::number(campo);
        if (!nomeCampo.isEmpty()) r += QStringLiteral(" (") + nomeCampo + QLatin1Char(')');
    }
    return r + QStringLiteral(": ") + mensagem;
}

std::vector<AchadoValidacao> validarArquivo(const Layout& layout, const QByteArray& conteudo,
                                            int exercicio, const QString& nomeArquivo) {
    return Conferencia(layout, exercicio, nomeArquivo).conferir(conteudo);
}

ResultadoValidacao validarPasta(const QString& pasta, const RegistroLayouts& layouts) {
    const QDir dir(pasta);
    if (!dir.exists()) throw ValidacaoError(("A pasta " + pasta + " não existe.").toStdString());
    // Hidden files are listed too, so they do not go unnoticed in the folder; subfolders are not
    // entered. Sorting by name fixes the order of the findings.
    const QFileInfoList arquivos =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    // The listing of an unreadable folder comes back empty, and without this test it would look
    // like a folder with no problems.
    if (!QFileInfo(pasta).isReadable())
        throw ValidacaoError(("Não é possível ler a pasta " + pasta + ".").toStdString());

    ResultadoValidacao r;
    const std::optional<ResumoRemessa> resumo = lerResumo(pasta);
    // Without a summary the year is 0, and validarArquivo then accepts the line shapes of any
    // exercise.
    const int exercicio = resumo ? resumo->exercicio : 0;
    if (resumo)
        r.origem = QStringLiteral("Remessa %1 da entidade %2, mês %3/%4, gerada em %5.")
                       .arg(resumo->remessa, resumo->entidade)
                       .arg(resumo->mes, 2, 10, QLatin1Char('0'))
                       .arg(resumo->exercicio)
                       .arg(resumo->geradaEm.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    else
        r.origem = QStringLiteral("A pasta não tem o resumo da remessa (%1): não há como saber se "
                                  "algum arquivo foi alterado depois da geração.")
                       .arg(QString::fromLatin1(kArquivoResumo));

    auto achado = [&](const QString& arquivo, const QString& mensagem) {
        r.achados.push_back({arquivo, 0, 0, {}, mensagem});
    };
    for (const QFileInfo& info : arquivos) {
        const QString nome = info.fileName();
        if (nome.compare(QString::fromLatin1(kArquivoResumo), Qt::CaseInsensitive) == 0) continue;
        const QByteArray nomeUtf8 = nome.toUtf8();
        // base is a view into nomeUtf8, which must live as long as it does. The 4 bytes removed
        // are ".txt" in any case; a name with another ending leaves base empty and so gets no
        // layout.
        const std::string_view base =
            nome.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)
                ? std::string_view(nomeUtf8.constData(),
                                   static_cast<std::size_t>(nomeUtf8.size() - 4))
                : std::string_view();
        const Layout* layout = base.empty() ? nullptr : layouts.encontrar(base);
        if (!layout) {
            achado(nome, catalogo::encontrar(base)
                             ? QStringLiteral("o programa ainda não gera este arquivo do TCE; "
                                              "não foi conferido")
                             : QStringLiteral("não é um arquivo do SIM-AM que o programa gera; "
                                              "retire-o da pasta antes de enviar"));
            continue;
        }
        QFile f(info.filePath());
        if (!f.open(QIODevice::ReadOnly)) {
            achado(nome, QStringLiteral("o arquivo não pode ser lido"));
            continue;
        }
        const QByteArray conteudo = f.readAll();
        ++r.arquivosConferidos;
        if (resumo) {
            // These tests exclude one another, so a file gets at most one finding from the
            // summary. An entry without a hash skips the content test and goes on to the
            // situation. The layout check below runs in each case.
            const ArquivoResumo* registro = resumo->encontrar(nome);
            if (!registro)
                achado(nome, QStringLiteral("não consta do resumo desta remessa: é de outra "
                                            "geração?"));
            else if (!registro->sha256.isEmpty() &&
                     registro->sha256 != sha256Arquivo(info.filePath()))
                achado(nome, QStringLiteral("o conteúdo não confere com o resumo: o arquivo foi "
                                            "alterado depois da geração"));
            else if (statusComProblema(registro->situacao))
                achado(nome, QStringLiteral("a geração terminou com a situação \"%1\": consulte "
                                            "o log de erros antes de enviar")
                                 .arg(registro->situacao));
        }
        auto doArquivo = validarArquivo(*layout, conteudo, exercicio, nome);
        r.achados.insert(r.achados.end(), doArquivo.begin(), doArquivo.end());
    }
    // The other direction: files the summary lists but the folder lacks. Entries whose bytes tests
    // false are passed over.
    if (resumo)
        for (const auto& a : resumo->arquivos)
            if (a.bytes && !dir.exists(a.arquivo))
                achado(a.arquivo, QStringLiteral("consta do resumo da remessa, mas não está na "
                                                 "pasta"));
    return r;
}

} // namespace kavro::engine
