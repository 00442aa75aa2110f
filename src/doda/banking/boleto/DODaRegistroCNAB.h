#pragma once
// Records of the CNAB bank files, written and read by column. Columns count from 1, as in the bank
// manuals, so a layout reads like its manual:
//
//     TDODaRegistroCNAB r(QStringLiteral("Header CNAB 400"), 400, umByte);
//     r.Fixo(1, 11, QStringLiteral("01REMESSA01")).Num(27, 46, codigo, QStringLiteral("Código da empresa"));
//     r.Num(77, 79, Numero, QStringLiteral("Número do banco")).Brancos(80, 394) ...
//
// and, on the way back, `TDODaLinhaCNAB l(linha); l.Valor(153, 165); l.Data(147, 152);`.
#include "platform/base/Currency.h"

#include <QDate>
#include <QString>

#include <functional>

namespace doda {

// One fixed-width record built field by field. Every field names its first and last column; it
// must start where the one before ended, and the record must end at its width, 240 or 400. Any
// other width, a gap, an overlap or a short record raises EDODaBoleto naming the record, the field
// and the columns: a record the bank cannot read is never written.
class TDODaRegistroCNAB {
public:
    using TUmByte = std::function<QString(const QString&)>;

    // `umByte` turns a text into the file's one-byte characters before it is padded (the layout's
    // rule for accents); without it texts are padded as they are.
    TDODaRegistroCNAB(const QString& nome, int largura, TUmByte umByte = {});

    // A whole number zero-filled on the left; a negative number or one with more digits than the
    // columns raises ("O valor 120 não cabe no campo ...").
    TDODaRegistroCNAB& Num(int de, int ate, qint64 valor, const QString& campo);
    // A text zero-filled on the left; a longer text keeps its first characters.
    TDODaRegistroCNAB& Num(int de, int ate, const QString& texto, const QString& campo);
    // A text blank-filled on the right; a longer text keeps its first characters.
    TDODaRegistroCNAB& Alfa(int de, int ate, const QString& texto, const QString& campo);
    // A text blank-filled on the left; a longer text keeps its first characters.
    TDODaRegistroCNAB& AlfaDireita(int de, int ate, const QString& texto, const QString& campo);
    TDODaRegistroCNAB& Zeros(int de, int ate);
    TDODaRegistroCNAB& Brancos(int de, int ate);
    // "ddmmyy" in six columns, "ddmmyyyy" in eight; a null date is written as zeros.
    TDODaRegistroCNAB& Data(int de, int ate, const QDate& data, const QString& campo);
    // Money with two implied decimals (whole cents, halves to even), zero-filled on the left.
    TDODaRegistroCNAB& Valor(int de, int ate, platform::Currency valor, const QString& campo);
    // A text that fills the columns exactly: a literal code, or a piece another operation built
    // (a longer or shorter one raises).
    TDODaRegistroCNAB& Fixo(int de, int ate, const QString& texto, const QString& campo = QString());

    // The record; raises when it does not end at its width.
    QString Texto() const;
    const QString& Nome() const { return FNome; }

private:
    void Conferir(int de, int ate, const QString& campo) const;
    void Colocar(int de, int ate, const QString& campo, const QString& conteudo);
    void ColocarNumero(int de, int ate, qint64 valor, const QString& campo);
    [[noreturn]] void Erro(const QString& texto) const;

    QString FNome;
    int FLargura;
    TUmByte FUmByte;
    QString FTexto;
};

// One line of a return file, read by column (counted from 1). Columns past the end of the line
// read as blanks.
class TDODaLinhaCNAB {
public:
    // `indice` is the line's place in the file (from 0), named in the errors.
    explicit TDODaLinhaCNAB(const QString& linha, qsizetype indice = -1) : FLinha(linha), FIndice(indice) {}

    // The characters as they stand (not trimmed).
    QString Alfa(int de, int ate) const;
    // The whole number in the columns, or `padrao` when they hold none.
    int Num(int de, int ate, int padrao = 0) const;
    // Money with two implied decimals, exact: blanks give 0; anything but digits (a sign included)
    // raises, so that no payment is read with a value the bank never sent.
    platform::Currency Valor(int de, int ate) const;
    // "ddmmyy" (years of this century) in six columns, "ddmmyyyy" in eight; zeros, blanks or a
    // text that is no date give a null date (not set).
    QDate Data(int de, int ate) const;

    const QString& Texto() const { return FLinha; }

private:
    QString FLinha;
    qsizetype FIndice;
};

} // namespace doda
