#pragma once
// TDODaNFeDANFeRL: the DANFE print component of this program. Prints, previews or writes as PDF
// the DANFE of one NF-e or of every NF-e loaded in the linked NF-e component (portrait,
// landscape, simplified or label layout by TipoDANFE and Etiqueta), the loaded events and the
// loaded number-voiding result. It owns the settings the layouts share (fonts, row heights, logo
// geometry, watermark) and creates one layout form per document, freed before it returns.
//
//   TDODaNFeDANFeRL danfe;
//   danfe.SetDODaNFe(&nfe);            // nfe.DANFE() is now &danfe
//   danfe.SetPathPDF(pasta);
//   danfe.ImprimirDANFEPDF();          // one file per loaded document; names in ArquivoPDF()
#include "doda/dfe/nfe/DODaNFeDANFEClass.h"
#include "doda/dfe/nfe/print/DANFeRL.h"

#include <QString>

#include <QList>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace doda {

class TInfEventoCollectionItem;

enum class TNomeFonte : std::uint8_t { nfTimesNewRoman, nfCourierNew, nfArial };

// Font settings of the layouts.
class TFonte {
public:
    QString Name() const { return QStringLiteral("Fonte"); }

    TNomeFonte Nome = TNomeFonte::nfTimesNewRoman;
    bool Negrito = false;
    int TamanhoFonteRazaoSocial = 8;
    int TamanhoFonteEndereco = 0;    // 0 or less prints at 7
    int TamanhoFonteInformacoesComplementares = 8;
    int TamanhoFonteDemaisCampos = 8;

    // The family that prints for Nome on this system.
    static QString Familia(TNomeFonte nome);
};

class TDODaNFeDANFeRL : public TDODaNFeDANFEClass {
public:
    TDODaNFeDANFeRL();
    ~TDODaNFeDANFeRL() override;

    QString ClassName() const override { return QStringLiteral("TDODaNFeDANFeRL"); }

    QString MarcadAgua;
    int LarguraCodProd = 54;
    TFonte& Fonte() { return *FFonte; }
    const TFonte& Fonte() const { return *FFonte; }
    bool ExibeEAN() const { return FExibeEAN; }
    // Stays false while TipoDANFE is tiRetrato.
    virtual void SetExibeEAN(bool valor);
    int AltLinhaComun = 30;
    int EspacoEntreProdutos = 7;
    bool AlternaCoresProdutos = false;
    std::uint32_t CorDestaqueProdutos = 16777215;
    int TamanhoLogoHeight = 0;
    int TamanhoLogoWidth = 0;
    int RecuoEndereco = 0;
    int RecuoEmpresa = 0;
    int RecuoLogo = 0;
    bool ImprimeContinuacaoDadosAdicionaisPrimeiraPagina = false;

    void SetTipoDANFE(TDODaTipoImpressao valor) override;

    using TDODaDFeDANFeReport::ImprimirDANFEPDF;
    using TDODaDFeDANFeReport::ImprimirEVENTOPDF;
    using TDODaDFeDANFeReport::ImprimirINUTILIZACAOPDF;
    void ImprimirDANFE(TNFe* nfe = nullptr) override;
    void ImprimirDANFECancelado(TNFe* nfe = nullptr) override;
    void ImprimirDANFEPDF(TNFe* nfe = nullptr) override;
    void ImprimirDANFEPDF(QIODevice* stream, TNFe* nfe = nullptr) override;
    void ImprimirEVENTO(TNFe* nfe = nullptr) override;
    void ImprimirEVENTOPDF(TNFe* nfe = nullptr) override;
    void ImprimirEVENTOPDF(QIODevice* stream, TNFe* nfe = nullptr) override;
    void ImprimirINUTILIZACAO(TNFe* nfe = nullptr) override;
    void ImprimirINUTILIZACAOPDF(TNFe* nfe = nullptr) override;
    void ImprimirINUTILIZACAOPDF(QIODevice* stream, TNFe* nfe = nullptr) override;

    // The layout form of TipoDANFE and Etiqueta.
    TfrlDANFeRL::TFabrica FormularioDANFE() const;

private:
    TDODaNFe& ComponenteNFe() const;
    QList<TNFe*> Documentos(TNFe* nfe) const;
    // Each loaded event with the given document, or with the loaded one of its key (or none).
    std::vector<std::pair<TInfEventoCollectionItem*, TNFe*>> EventosComNFe(TNFe* nfe) const;
    QString NomeArquivoPDF(const QString& nomePadrao);

    std::unique_ptr<TFonte> FFonte;
    bool FExibeEAN = false;
};

} // namespace doda
