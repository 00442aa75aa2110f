#pragma once
// Buffered writer of delimited text lines (the SPED Fiscal line format) and the base of every
// SPED block writer.
//
// A line reads |REG|F1|F2|...|Fn|: each rendered field starts with the delimiter and Add puts the
// closing one. Values are reduced to Windows-1252 before they are cut or filled, so a width always
// counts bytes of the file; numbers always use "," as decimal separator, whatever the process-wide
// regional settings say. Lines are written as Windows-1252 bytes, each followed by CR LF, no BOM.
#include "platform/base/Currency.h"
#include "doda/common/DODaException.h"
#include "platform/base/Exceptions.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class QIODevice;

namespace doda {

class EDODaTXTClassErro : public doda::EDODaException {
public:
    explicit EDODaTXTClassErro(const QString& message) : doda::EDODaException(message) {}
};

// Handler for reported data problems; receives the message.
using TErrorEvent = std::function<void(const QString& MsnError)>;

class TDODaTXTClass {
public:
    TDODaTXTClass() = default;
    virtual ~TDODaTXTClass() = default;
    TDODaTXTClass(const TDODaTXTClass&) = delete;
    TDODaTXTClass& operator=(const TDODaTXTClass&) = delete;

    // --- settings ---
    int LinhasBuffer() const { return FLinhasBuffer; }
    void SetLinhasBuffer(int value) { FLinhasBuffer = value < 0 ? 0 : value; }
    QString NomeArquivo() const { return FNomeArquivo; }
    void SetNomeArquivo(const QString& value) { FNomeArquivo = value; }
    TErrorEvent OnError() const { return FOnError; }
    void SetOnError(TErrorEvent value) { FOnError = std::move(value); }
    QString Delimitador() const { return FDelimitador; }
    void SetDelimitador(const QString& value) { FDelimitador = value; }
    bool TrimString() const { return FTrimString; }
    void SetTrimString(bool value) { FTrimString = value; }
    QString CurMascara() const { return FCurMascara; }
    void SetCurMascara(const QString& value) { FCurMascara = value; }
    bool ReplaceDelimitador() const { return FReplaceDelimitador; }
    void SetReplaceDelimitador(bool value) { FReplaceDelimitador = value; }
    QStringList& Buffer() { return FBuffer; }
    const QStringList& Buffer() const { return FBuffer; }

    // Output shared by several writers of one file (the SPED component points every block writer
    // at one atomic save file). When set, FlushToFile writes there instead of opening NomeArquivo.
    QIODevice* Saida() const { return FSaida; }
    void SetSaida(QIODevice* value) { FSaida = value; }

    // --- field renderers: the delimiter followed by the value text ---
    QString LFill(const QString& Value, int Size = 0, bool Nulo = false, QChar Caracter = u'0') const;
    QString LFillInt(qint64 Value, int Size = 0, bool Nulo = false, QChar Caracter = u'0') const;
    // Raises EDODaTXTClassErro naming Registro and Campo for a value that is not a number, is
    // infinite or lies outside the fixed-point amount range; for a negative amount in a fixed-width
    // implied-decimal field, which has no room for a sign; and for an amount whose significant
    // digits do not fit Size (they are never cut).
    QString LFillDec(double Value, int Size = 0, int Decimal = 2, bool Nulo = false, QChar Caracter = u'0',
                     const QString& Mascara = QString(), const QString& Registro = QString(),
                     const QString& Campo = QString()) const;
    QString LFillDec(platform::Currency Value, int Size = 0, int Decimal = 2, bool Nulo = false,
                     QChar Caracter = u'0', const QString& Mascara = QString(),
                     const QString& Registro = QString(), const QString& Campo = QString()) const;
    QString LFillFix(double Value, int Decimal = 2, bool Nulo = false) const;
    QString LFillVarFix(const QVariant& Value, int Decimal = 2) const;
    QString LFillVarDec(const QVariant& Value, int Size = 0, int Decimal = 2, QChar Caracter = u'0',
                        const QString& Mascara = QString()) const;
    // A null (invalid) date is the zero date.
    QString LFillDate(const QDate& Value, const QString& Mascara = QStringLiteral("ddmmyyyy"),
                      bool Nulo = false) const;

    // --- the same renderers appending to a line under construction: out gets exactly the text
    // that out += LFill(...) and the like would give (fill character "0"), without the temporary
    // strings, so that a writer rendering whole lines field by field stays cheap ---
    void AppendFill(QString& out, QStringView Value, int Size = 0, bool Nulo = false) const;
    void AppendInt(QString& out, qint64 Value, int Size = 0, bool Nulo = false) const;
    // An amount rendered by LFillDec's rules; gives false, appending nothing, where only LFillDec
    // itself can render it (a mask other than the "#0.00"-like ones, an amount out of range).
    bool AppendDec(QString& out, platform::Currency Value, bool Nulo, const QString& Mascara) const;
    bool AppendDec(QString& out, double Value, bool Nulo, const QString& Mascara) const;
    // A date with the mask "ddmmyyyy".
    void AppendDate(QString& out, const QDate& Value, bool Nulo) const;

    // An empty string to render a line into, with room for at least `reserva` characters: the
    // strings of lines already written to the file are used again.
    QString LinhaLivre(qsizetype reserva) const;

    // --- buffer and file ---
    int Add(const QString& Linha, bool AddDelimitador = true);
    // The same for a line the caller gives away (no copy of it is made).
    int Add(QString&& Linha, bool AddDelimitador = true);
    void FlushToFile();
    void ResetFile();
    void Check(bool Condicao, const QString& Msg);
    // Each "%s" (or "%d") of Msg takes the next argument, in order.
    void Check(bool Condicao, const QString& Msg, const QStringList& Args);
    void ReportError(const QString& Msg);

private:
    int Acrescenta(QString&& Linha, bool AddDelimitador);
    bool AppendDecRaw(QString& out, qint64 raw4, double Value, bool Nulo, const QString& Mascara) const;
    QString DecimalDigits(double Value, int Size, int Decimal, bool Nulo, QChar Caracter,
                          const QString& Mascara, const QString& Registro, const QString& Campo,
                          qint64 raw4) const;

    int FLinhasBuffer = 0;
    QString FNomeArquivo;
    TErrorEvent FOnError;
    QString FDelimitador;
    bool FTrimString = false;
    QString FCurMascara;
    bool FReplaceDelimitador = false;
    QStringList FBuffer;
    QByteArray FBytes;
    mutable std::vector<QString> FLinhasLivres;
    QIODevice* FSaida = nullptr;
};

// Base of the SPED block writers: the period, the written flag and the register records.
class TDODaSPED : public TDODaTXTClass {
public:
    QDate DT_INI;
    QDate DT_FIN;
    bool Concluido = false;

    virtual void CreateRegistros() {}
    virtual void FreeRegistros() {}
    // Frees the register records, empties the buffer and creates them empty again.
    virtual void ResetRegistros();
    // Lines of the register (code such as "C100") written in this generation; the block writers
    // answer for their own registers, every other code is 0.
    virtual int RegistroCount(const QString& Registro) const;
    // Grows the count of a register by n records written.
    void Conta(const char* Registro, int n);
    void ZeraContadores() { FContagem.clear(); }

private:
    QHash<QString, int> FContagem;
};

// Windows-1252 reduction: characters the code page lacks become "?".
QString SpedSingleByte(const QString& text);
// Trims characters with codes 0 to 32 at both ends.
QString SpedTrim(const QString& text);

} // namespace doda
