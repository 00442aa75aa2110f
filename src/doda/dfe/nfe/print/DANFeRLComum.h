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
// "CONTINGENCIA FS-DA" for a contingency or FS-DA issue, else "EMISSÃO NORMAL".
QString TextoTipoEmissao(const TNFe& nfe);
// The three lines of the issuer box: name, address, CNPJ and IE.
QString TextoEmitente(const TNFe& nfe, const TDODaNFeDANFeRL& danfe);
// The three lines of the recipient box: name, address, CPF/CNPJ and IE.
QString TextoDestinatario(const TNFe& nfe);

// The key box of the narrow layouts: barcodes, the key in blocks, the protocol caption and text,
// placed one below the other; the band takes their height.
struct TCaixaChave {
    platform::report::TReportBarcode* Barras1 = nullptr;
    platform::report::TReportBarcode* Barras2 = nullptr;
    platform::report::TReportLabel* Chave = nullptr;
    platform::report::TReportLabel* Descricao = nullptr;
    platform::report::TReportLabel* Protocolo = nullptr;
    void Preencher(platform::report::TReportBand& banda, const TNFe& nfe, const TDODaNFeDANFeRL& danfe) const;
};
// The recipient memo and the status message above it (hidden when there is none).
void PreencherDestinatario(platform::report::TReportLabel& memo, platform::report::TReportLabel& mensagem,
                           const TNFe& nfe, bool cancelada);

} // namespace doda
