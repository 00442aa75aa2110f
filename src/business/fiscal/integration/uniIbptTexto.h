#pragma once
// The approximate taxes of a document's items and the consumer sentence they give ("Você pagou
// aproximadamente: ..."), with the rates of the approximate-tax table (TCaseIbpt): start, add each
// item, then the document's additional text with its earlier sentence replaced by the new one.
// Every part is rounded per item before it is summed. One document at a time.
#include "platform/base/Currency.h"

#include <QString>

namespace ordavo {

class TCaseIbpt;

class TIbptTexto {
public:
    explicit TIbptTexto(TCaseIbpt& tabela) : FTabela(tabela) {}

    // Zeroes the sums and forgets the source text.
    void IbptStart();
    // Adds one item of code `codigo` (NCM or NBS), TIPI exception `codigoEx`, issuer state `uf`,
    // value `valor` and goods origin `origem` (0 to 8); gives the item's approximate tax (0 for a
    // code of another length, "00000000" or one the table does not have).
    platform::Currency IbptAdd(const QString& codigo, const QString& codigoEx, const QString& uf,
                               platform::Currency valor, int origem);
    // `textoAtual` without its earlier approximate-tax lines, a line break and the new sentence.
    QString IbptGetText(const QString& textoAtual) const;
    // The text without its approximate-tax lines.
    static QString IbptClearText(const QString& texto);

private:
    TCaseIbpt& FTabela;
    QString FFonte;
    platform::Currency FImportadosFederal, FNacionalFederal, FEstadual, FMunicipal, FTotal;
};

} // namespace ordavo
