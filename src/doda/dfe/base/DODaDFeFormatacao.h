#pragma once
// Text formatting of the printed fiscal documents: Brazilian numbers ("," decimal, "." thousands),
// dates, CNPJ/CPF, CEP and telephone masks, padding at "|" separators and the PDF file-name rule.
#include "platform/base/Currency.h"

#include <QDateTime>
#include <QString>

namespace doda {

// The mask ",0." + n zeros (thousands separator and n decimals), or "0" when n is below 1.
QString FloatMask(int decimais);
// The value by a FormatFloat mask in the Brazilian form; an empty mask gives two decimals.
QString FormatFloatBr(double valor, const QString& mascara = QString());
QString FormatFloatBr(platform::Currency valor, const QString& mascara = QString());
// "DD/MM/YYYY hh:nn:ss"; empty for an invalid date-time.
QString FormatDateTimeBr(const QDateTime& valor);
// "DD/MM/YYYY" (or the given mask); empty for an invalid date.
QString FormatDateBr(const QDateTime& valor, const QString& mascara = QStringLiteral("DD/MM/YYYY"));
QString FormatDateBr(const QDate& valor, const QString& mascara = QStringLiteral("DD/MM/YYYY"));
// 11 digits as 000.000.000-00, 14 as 00.000.000/0000-00; any other text as given.
QString FormatarCNPJouCPF(const QString& documento);
QString FormatarCPF(const QString& documento);
QString FormatarCNPJ(const QString& documento);
// 8 digits as 00000-000; any other text as given.
QString FormatarCEP(const QString& cep);
// (00)0000-0000 or (00)00000-0000 for 10 or 11 digits; shorter numbers without the area code.
QString FormatarFone(const QString& fone);
// The text cut to `tamanho`; each "|" replaced by blanks so that the line has exactly `tamanho`
// characters (blanks spread evenly, the remainder one each to the rightmost separators); a text
// without separators is padded on the right.
QString PadSpace(const QString& texto, int tamanho, const QString& separador = QStringLiteral("|"),
                 QChar preenchimento = u' ');
// The text without its trailing line breaks (CR, LF).
QString RemoverQuebraLinhaFinal(const QString& texto);
// The full name of an output file: the custom name (trimmed) when not empty, else the default
// name; a folder inside the chosen name wins over `pasta`; a name without extension gets
// `extensao`.
QString DefinirNomeArquivo(const QString& pasta, const QString& nomePadrao, const QString& nomePersonalizado,
                           const QString& extensao);
// "yyyy-MM-ddThh:mm:ss".
QString DateTimeTodh(const QDateTime& valor);

} // namespace doda
