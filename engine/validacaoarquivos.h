#pragma once
// The pre-upload check of a folder of court files: every file is read back against the layout
// declarations the program writes it from (the number of fields of each line shape, each
// field's kind and width, dates, amounts, Windows-1252, CR LF, the files the court declares
// always empty) and against the run's summary (a file edited after generation). Nothing is
// read from the database: the check runs on the folder the clerk is about to upload.

#include "engine/layout.h"

#include <QString>

#include <stdexcept>
#include <vector>

namespace kavro::engine {

struct AchadoValidacao {
    QString arquivo;     // the file's name; empty for the folder as a whole
    long long linha = 0; // 1-based; 0: the file as a whole
    int campo = 0;       // 1-based position in the line; 0: the line as a whole
    QString nomeCampo;   // the court's field name, when known
    QString mensagem;    // Portuguese, one sentence

    // "Empenho.txt, linha 3, campo 5 (vlEmpenho): ..."
    QString texto() const;
};

struct ResultadoValidacao {
    std::vector<AchadoValidacao> achados;
    int arquivosConferidos = 0;
    // What the summary says about the run, or why there is none; for the report's heading.
    QString origem;

    bool limpo() const { return achados.empty(); }
};

// A folder that cannot be read. UTF-8 text.
class ValidacaoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One file's bytes against its layout. 'exercicio' chooses the fields that exist that year;
// 0 accepts the line shapes of any year.
std::vector<AchadoValidacao> validarArquivo(const Layout& layout, const QByteArray& conteudo,
                                            int exercicio, const QString& nomeArquivo);

// Every file of 'pasta'. Throws ValidacaoError when the folder cannot be read.
ResultadoValidacao validarPasta(const QString& pasta,
                                const RegistroLayouts& layouts = layoutsDoPrograma());

} // namespace kavro::engine
