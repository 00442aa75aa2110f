#pragma once
// TDODaDFeDANFeReport: base of every NF-e (model 55) and NFC-e (model 65) print component. Links
// the print component to the NF-e component (both ways), holds the printing options that every
// NF-e layout shares, declares the print entry points that each concrete component implements
// (the base raises "<operation> não implementado em: <class>") and builds the texts that every
// layout prints alike: product code, issuer name, quantities, item information, the additional
// information block, item values and the CST or CSOSN.
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaDFeReport.h"
#include "doda/dfe/base/DODaNFeConversao.h"
#include "platform/base/Currency.h"

#include <QString>

#include <cstdint>

class QIODevice;

namespace doda {

class TDODaDFe;
class TDODaNFe;
class TNFe;

enum class TdfeTributos : std::uint8_t { trbNenhum, trbNormal, trbSeparadamente };
enum class TinfAdcProd : std::uint8_t { infNenhum, infDescricao, infSeparadamente };

// Adjustments of CalcularValorItem, one bit each.
enum TValorItem : unsigned { viFrete = 1u << 0, viDesconto = 1u << 1, viOutro = 1u << 2, viSeguro = 1u << 3 };
using ValorItemSet = unsigned;

class TDODaDFeDANFeReport : public TDODaDFeReport {
public:
    TDODaDFeDANFeReport();
    ~TDODaDFeDANFeReport() override;

    QString ClassName() const override { return QStringLiteral("TDODaDFeDANFeReport"); }

    // ---- link to the NF-e component ------------------------------------------------------------
    TDODaNFe* DODaNFe() const { return FDODaNFe; }
    // Links both ways; a component that is not an NF-e component raises "DODaDANFE.NFE deve ser
    // do tipo TDODaNFe" and keeps the old link; nullptr unlinks.
    void SetDODaNFe(TDODaDFe* valor);

    // ---- settings ------------------------------------------------------------------------------
    TDODaTipoImpressao TipoDANFE() const { return FTipoDANFE; }
    virtual void SetTipoDANFE(TDODaTipoImpressao valor);
    bool QuebraLinhaEmDetalhamentos = true;
    bool ImprimeTotalLiquido = false;
    TdfeTributos ImprimeTributos = TdfeTributos::trbNormal;
    bool ExibeICMSDesoneradoComoDesconto = false;
    bool ExibeTotalTributosItem = false;
    TinfAdcProd ExibeInforAdicProduto = TinfAdcProd::infDescricao;
    bool ImprimeCodigoEan = false;
    bool ImprimeInfContr = true;
    bool ImprimeNomeFantasia = false;
    bool ImprimeXPedNItemPed = false;

    // Printed instead of the protocol number and date of the document when not empty.
    QString Protocolo;
    // Set only around the ImprimirDANFE call of ImprimirDANFECancelado.
    bool Cancelada = false;
    platform::Currency vTribFed;
    platform::Currency vTribEst;
    platform::Currency vTribMun;

    // ---- print entry points (nfe may be none: every document of the linked component) --------
    virtual void ImprimirDANFE(TNFe* nfe = nullptr);
    virtual void ImprimirDANFECancelado(TNFe* nfe = nullptr);
    virtual void ImprimirDANFEResumido(TNFe* nfe = nullptr);
    virtual void ImprimirDANFEPDF(TNFe* nfe = nullptr);
    virtual void ImprimirDANFEPDF(QIODevice* stream, TNFe* nfe = nullptr);
    virtual void ImprimirDANFEResumidoPDF(TNFe* nfe = nullptr);
    virtual void ImprimirDANFEResumidoPDF(QIODevice* stream, TNFe* nfe = nullptr);
    virtual void ImprimirEVENTO(TNFe* nfe = nullptr);
    virtual void ImprimirEVENTOPDF(TNFe* nfe = nullptr);
    virtual void ImprimirEVENTOPDF(QIODevice* stream, TNFe* nfe = nullptr);
    virtual void ImprimirINUTILIZACAO(TNFe* nfe = nullptr);
    virtual void ImprimirINUTILIZACAOPDF(TNFe* nfe = nullptr);
    virtual void ImprimirINUTILIZACAOPDF(QIODevice* stream, TNFe* nfe = nullptr);
    virtual void ImprimirCupomVerde(TNFe* nfe, const QString& destino, const QString& complemento);

    // ---- texts ---------------------------------------------------------------------------------
    virtual QString SeparadorDetalhamentos() const;
    virtual QString ManterCodigo(const QString& cEAN, const QString& cProd) const;
    virtual QString ManterNomeImpresso(const QString& xNome, const QString& xFant) const;
    virtual QString ManterDescricaoComInfo(const QString& texto, const QString& info) const;
    virtual QString FormatarQuantidades(double qCom, double qTrib);
    virtual QString FormatarValoresUnitarios(double vUnCom, double vUnTrib);
    virtual QString ManterInfAdFisco(const TNFe& nfe) const;
    virtual QString ManterDocumentoComRotulo(const QString& CNPJCPF) const;
    virtual QString ManterInfAdProd(const TNFe& nfe, int item) const;
    virtual QString ManterXPedNItemPed(const TNFe& nfe, int item) const;
    virtual QString ManterInfCpl(const TNFe& nfe) const;
    virtual QString ManterObsCont(const TNFe& nfe) const;
    virtual QString ManterObsFisco(const TNFe& nfe) const;
    virtual QString ManterProcRef(const TNFe& nfe) const;
    virtual QString ManterValorTotalItem(platform::Currency total, platform::Currency desconto) const;
    virtual QString ManterCstCsosn(TdfeCRT crt, TCSOSNIcms csosn, TCSTIcms cst) const;
    virtual QString ManterValorTributosItem(platform::Currency valor) const;

    QString GetSeparadorPathPDF(const QString& pasta) override;

    // "|" without a linked component, else the component's QuebradeLinha.
    QString GetQuebraDeLinha() const;
    // Raises EDODaNFeException: operacao + " não implementado em: " + ClassName().
    [[noreturn]] void GerarExcecaoNaoImplementado(const QString& operacao) const;
    // The item's vProd with the adjustments; 0 for an index outside the item list.
    platform::Currency CalcularValorItem(const TNFe& nfe, int item, ValorItemSet ajustes) const;
    platform::Currency ManterDescontoItem(const TNFe& nfe, int item) const;
    platform::Currency ManterDescontoTotal(const TNFe& nfe) const;
    QString ManterDescricaoProduto(const TNFe& nfe, int item) const;

private:
    friend class TDODaNFe;
    TDODaNFe* FDODaNFe = nullptr;
    TDODaTipoImpressao FTipoDANFE = TDODaTipoImpressao::tiRetrato;
};

} // namespace doda
