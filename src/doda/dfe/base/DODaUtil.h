#pragma once
// Small text, number and time-zone helpers shared by the fiscal document units: digit filters,
// zero padding, the modulo-11 check digit, XML text escaping and the UTC offsets of the states.
// The digit and letter filters and the accent remover are the shared DODa ones, whose header this
// one includes.
#include "doda/common/DODaUtil.h"

#include <QDateTime>
#include <QString>

namespace doda {

// The text padded on the left with "0" to the width; a longer text keeps its leftmost characters.
QString Poem_Zeros(const QString& text, int width);
QString Poem_Zeros(qint64 value, int width);

// Modulo-11 check digit of a text of digits (letters count as their code minus that of "0"):
// weights run from `pesoInicial` on the rightmost character up to `pesoFinal`, then start over;
// r = sum mod 11; the digit is 11 - r, or 0 when that is 10 or 11.
int Modulo11(const QString& valor, int pesoInicial = 2, int pesoFinal = 9);

// Every line break (CR LF, CR or LF) replaced by the replacement.
QString ChangeLineBreak(const QString& text, const QString& replacement);
// XML escaping of & < > " '.
QString ParseText(const QString& text);
// Character references (&amp; &lt; &gt; &quot; &apos; &#nn; &#xhh;) decoded; unknown ones kept.
QString DecodeHTMLEntities(const QString& text);
// The escaping of FiltrarTextoXML undone.
QString ReverterFiltroTextoXML(const QString& text);
// Text content for an XML element: accents removed (flag), escaped, double blanks collapsed (flag),
// line breaks replaced (flag), trimmed.
QString FiltrarTextoXML(bool retirarEspacos, const QString& text, bool retirarAcentos = true,
                        bool substituirQuebrasLinha = true, const QString& quebraDeLinha = QString());

// The "<?xml ... ?>" declaration at the start of an XML text, or empty.
QString ObtemDeclaracaoXML(const QString& xml);
// The text between the first `inicio` and the following `fim`, or empty when either is missing.
QString RetornarConteudoEntre(const QString& text, const QString& inicio, const QString& fim);
// The inner content of the first element named `tag` (prefix allowed, case ignored), or empty.
QString SeparaDados(const QString& xml, const QString& tag);

// Time zones --------------------------------------------------------------------------------

enum class TTimeZoneModoDeteccao { tzSistema, tzPCN, tzManual };

// How a document finds its UTC offset: the system's, the issuing state's, or a fixed text.
struct TTimeZoneConf {
    TTimeZoneModoDeteccao ModoDeteccao = TTimeZoneModoDeteccao::tzSistema;
    QString TimeZoneStr; // "-03:00" when ModoDeteccao is tzManual
};

// The UTC offset text ("-03:00") of a state (abbreviation) at a moment, by the current rules
// (no daylight saving time). With a configuration in tzManual mode, its TimeZoneStr; in
// tzSistema mode, the system's offset. An unknown state gives "-03:00".
QString GetUTC(const QString& uf, const QDateTime& dataHora, const TTimeZoneConf* conf = nullptr);
// The system's UTC offset text at a moment.
QString GetUTCSistema(const QDateTime& dataHora = QDateTime::currentDateTime());
// Offset text to seconds ("-03:00" -> -10800); false for a malformed text.
bool UTCParaSegundos(const QString& utc, int& segundos);
// The state abbreviation of an IBGE state code (35 -> "SP"), or empty.
QString CodigoUFparaUF(int codigo);
// The moment expressed in the local time of the state whose IBGE code is given.
QDateTime DataHoraNoFusoDaUF(const QDateTime& dataHora, int codigoUF);

} // namespace doda
