#pragma once
// Pieces shared by the narrow DANFE layouts (simplified and label): fonts given as pixel heights,
// the texts of the key, protocol, status and address boxes, and the split of the key barcode.
#include "platform/report/Report.h"

#include <QString>
#include <QStringList>

namespace doda {

class TNFe;
class TenderEmit;
class TDODaNFeDANFeRL;

// A font of `pixels` height (96 dpi) of the family.
platform::report::TReportFont FontePx(const QString& familia, int pixels, bool negrito = false);
// A label at that place, in that font.
platform::report::TReportLabel* Rotulo(platform::report::TReportBand* banda, const QString& texto, int left, int top,
                                       int width, int height, const platform::report::TReportFont& fonte,
                                       platform::report::TReportAlignment alinhamento =
                                           platform::report::TReportAlignment::taLeftJustify);
// A word-wrapping label that grows with its text.
platform::report::TReportLabel* Memo(platform::report::TReportBand* banda, int left, int top, int width, int height,
                                     const platform::report::TReportFont& fonte);
platform::report::TReportBarcode* BarrasCode128(platform::report::TReportBand* banda, int left, int top, int width,
                                                int height);

// xLgr, ", nro" (not for "0"), ", xCpl", ", xBairro" (when not empty), ", xMun", "/ UF".
QString LinhaEndereco(const TenderEmit& endereco);
// The codes of the key barcodes: the whole key when it is all digits, else its two halves of 22.
QStringList CodigosDaChave(const QString& chave);
// "Protocolo de Autorização" and the other captions by cStat for normal issue; empty otherwise.
QString DescricaoProtocolo(const TNFe& nfe);
// The component's Protocolo, or nProt + " " + dhRecbto.
QString TextoProtocolo(const TNFe& nfe, const TDODaNFeDANFeRL& danfe);
// The status message of the recipient box (homologation, cancelled, denied, rejection,
// contingency; later ones win); empty when none applies.
QString MensagemTipoEmissao(const TNFe& nfe, bool cancelada);
// "Número: " + number (grouped or plain) + " - Série: " + series in three digits.
QString NumeroESerie(const TNFe& nfe, bool formatar);

} // namespace doda
