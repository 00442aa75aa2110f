#pragma once
// The formatting of one simple XML field, shared by the tag-by-tag generator (TGerador) and the
// tree writer (TDODaXmlWriter): the value rendered by its field type, padded to its minimum, and
// the problems found (required and empty, too short, too long, too many decimals, invalid
// content). The writers keep only their output: the element, the text file, the alert format.
#include "doda/dfe/base/DODaXmlBase.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace doda {

// The writer a field is formatted for, where the two families render a value differently:
// - types: tcxDecimal7 is rendered by the tree writer only, tcxDataHoraCompacta by the generator
//   only; the other has empty content for it;
// - integers: a text that is no integer of the type is written as it came with a "Conteúdo
//   inválido" alert by the tree writer, and as 0 by the generator;
// - decimals: the generator writes unreadable text as "0.00" and finds no excess decimals in
//   the rounded content; the tree writer looks for them in the value itself;
// - dates: the generator raises EDODaException for a value that is no date, the tree writer
//   takes it as the zero date.
enum class TEscritorXml { exGerador, exArvore };

struct TOpcoesCampoXml {
    TEscritorXml Escritor = TEscritorXml::exArvore;
    int Ocorrencias = 1;        // 1 required, 0 optional
    QChar DecimalChar = u'.';   // decimal mark of decimal types
    bool SuprimirDecimais = false; // whole decimal values without decimals (and without the
                                   // extra place for the mark in the limits)
};

struct TCampoXml {
    QString Conteudo;
    bool Vazio = false;      // no value: an optional field is left out, a required one is empty
    QStringList Alertas;     // the messages, in the order found
};

TCampoXml FormatarCampo(TTipoCampoXml tipo, const QVariant& valor, int min, int max, const TOpcoesCampoXml& opcoes);

} // namespace doda
