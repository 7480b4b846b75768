#pragma once
// What the updater's tests share: the small municipality's entities and one run of the
// updater as the window's "Executar" starts it.

#include "sequencing/atualiza.h"
#include "tests/sequencing/gravador.h"

#include <QStringList>

namespace kavro::test {

// The city hall (court code 0009101), the chamber (0009102) and a fund without court code.
inline void inserirEntidades(db::Connection& c) {
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
              "(1, 'PREFEITURA', '0009101', 1)");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
              "(2, 'CAMARA', '0009102', 2)");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO) VALUES "
              "(3, 'FUNDO', NULL, 3)");
}

// A monthly run of the month text ("01 - Janeiro ") for the entity text, with the messages
// of this run only.
inline seq::FimExecucao confirmarMes(seq::TDmAtualiza& dm, seq::TelaAtualizacao& tela,
                                     GravadorMensagens& msgs, const char* mes,
                                     const char* entidade) {
    dm.Tela = &tela;
    msgs.mensagens.clear();
    return dm.Confirmar(QString::fromUtf8(mes), QString::fromUtf8(entidade), false, false,
                        QString::fromUtf8(mes).left(2).toInt() - 1);
}

inline QStringList textos(const GravadorMensagens& msgs) {
    QStringList t;
    for (const auto& m : msgs.mensagens)
        t << m.text;
    return t;
}

} // namespace kavro::test
