#pragma once
// The two abstract print components between the DANFE report base and the concrete ones:
// TDODaNFeDANFEClass for the DANFE (model 55) with its settings and the text builders of the
// parts of an NF-e without a box of their own (product details, item tax approximation,
// referenced documents, contingency notices, payments, the whole complementary information), and
// TDODaNFeDANFCEClass for the NFC-e receipt (width, QR code and logo placement, item printing,
// payment descriptions). Neither prints anything itself.
#include "doda/dfe/nfe/DODaDFeDANFeReport.h"

#include <cstdint>

namespace doda {

class TpagCollectionItem;

// A set of the elements of E, one bit per element, bit 0 for the first.
template <class E>
class TConjuntoDet {
public:
    constexpr TConjuntoDet() = default;
    constexpr explicit TConjuntoDet(std::uint32_t bits) : FBits(bits) {}
    constexpr bool Contem(E e) const { return (FBits >> static_cast<unsigned>(e)) & 1u; }
    constexpr void Incluir(E e) { FBits |= 1u << static_cast<unsigned>(e); }
    constexpr void Excluir(E e) { FBits &= ~(1u << static_cast<unsigned>(e)); }
    constexpr bool Vazio() const { return FBits == 0; }
    constexpr std::uint32_t Bits() const { return FBits; }

private:
    std::uint32_t FBits = 0;
};

enum class TDetVeiculo : std::uint8_t {
    dv_tpOp, dv_chassi, dv_cCor, dv_xCor, dv_pot, dv_cilin, dv_pesoL, dv_pesoB, dv_nSerie, dv_tpComb, dv_nMotor,
    dv_CMT, dv_dist, dv_anoMod, dv_anoFab, dv_tpPint, dv_tpVeic, dv_espVeic, dv_VIN, dv_condVeic, dv_cMod,
    dv_cCorDENATRAN, dv_lota, dv_tpRest
};
enum class TDetMedicamento : std::uint8_t { dm_nLote, dm_qLote, dm_dFab, dm_dVal, dm_vPMC };
enum class TDetArmamento : std::uint8_t { da_tpArma, da_nSerie, da_nCano, da_descr };
enum class TDetCombustivel : std::uint8_t {
    dc_cProdANP, dc_CODIF, dc_qTemp, dc_UFCons, dc_CIDE, dc_qBCProd, dc_vAliqProd, dc_vCIDE
};
enum class TDescricaoPagamento : std::uint8_t { icaTipo, icaBandeira, icaAutorizacao };
enum class TDetRastro : std::uint8_t { dr_nLote, dr_qLote, dr_dFab, dr_dVal, dr_cAgreg };

using TDetVeiculos = TConjuntoDet<TDetVeiculo>;
using TDetMedicamentos = TConjuntoDet<TDetMedicamento>;
using TDetArmamentos = TConjuntoDet<TDetArmamento>;
using TDetCombustiveis = TConjuntoDet<TDetCombustivel>;
using TDetRastros = TConjuntoDet<TDetRastro>;
using TDescricaoPagamentos = TConjuntoDet<TDescricaoPagamento>;

class TDODaNFeDANFEClass : public TDODaDFeDANFeReport {
public:
    TDODaNFeDANFEClass();

    QString ClassName() const override { return QStringLiteral("TDODaNFeDANFEClass"); }

    TImprimirUnidQtdeValor ImprimeValor = TImprimirUnidQtdeValor::iuComercial;
    bool ImprimeDescPorPercentual = false;
    bool ImprimeDetalhamentoEspecifico = true;
    TdfeImprimeDescAcrescItem ImprimeDescAcrescItem = TdfeImprimeDescAcrescItem::idaiSempre;
    TPosRecibo PosCanhoto = TPosRecibo::prCabecalho;
    TPosReciboLayout PosCanhotoLayout = TPosReciboLayout::prlPadrao;
    bool ExibeResumoCanhoto = true;
    QString TextoResumoCanhoto;
    bool ExibeCampoFatura = true;
    bool ExibeDadosISSQN = false;
    bool ExibeDadosDocReferenciados = true;
    bool ExibeDadosInscricaoSuframa = true;
    TDetVeiculos DetVeiculos{26378};
    TDetMedicamentos DetMedicamentos{31};
    TDetArmamentos DetArmamentos{15};
    TDetCombustiveis DetCombustiveis{255};
    TDetRastros DetRastros{31};
    TdfePercentualTributos TributosPercentual() const { return FTributosPercentual; }
    // Any value but ptPersonalizado clears TributosPercentualPersonalizado.
    void SetTributosPercentual(TdfePercentualTributos valor);
    double TributosPercentualPersonalizado() const { return FTributosPercentualPersonalizado; }
    // Stored only while TributosPercentual is ptPersonalizado (0 otherwise).
    void SetTributosPercentualPersonalizado(double valor);
    bool ExpandirDadosAdicionaisAuto = false;
    TdfeInformacoesDePagamento ExibeCampoDePagamento = TdfeInformacoesDePagamento::eipNunca;
    bool Etiqueta = false;
    bool FormatarNumeroDocumento = true;
    bool ExibeCampoDuplicata = true;
    bool LogoemCima = false;

    QString ManterInfAdProd(const TNFe& nfe, int item) const override;

    virtual QString TextoDetalheVeiculo(const TNFe& nfe, int item) const;
    virtual QString TextoDetalheMedicamento(const TNFe& nfe, int item) const;
    virtual QString TextoDetalheArmamento(const TNFe& nfe, int item) const;
    virtual QString TextoDetalheCombustivel(const TNFe& nfe, int item) const;
    virtual QString TextoDetalheRastro(const TNFe& nfe, int item) const;
    virtual double DescontoItemImpresso(platform::Currency desconto, double vUnCom, double qCom) const;
    virtual QString TextoDocumentosReferenciados(const TNFe& nfe) const;
    virtual QString TextoContingencia(const TNFe& nfe) const;
    virtual double PercentualTributos(double tributos, double totalProdutos, double totalNF) const;
    virtual QString TextoTributosItem(const TNFe& nfe, int item) const;

    QString TextoProtocoloAutorizacao(const TNFe& nfe) const;
    QString TextoInscricaoSuframa(const TNFe& nfe) const;
    QString TextoPagamentos(const TNFe& nfe) const;
    // The whole text of the "INFORMAÇÕES COMPLEMENTARES" box, line breaks as CR LF.
    QString MontarInformacoesComplementares(const TNFe& nfe) const;
    bool ExibirColunaDesconto(double descontoTotal) const;

private:
    TdfePercentualTributos FTributosPercentual = TdfePercentualTributos::ptValorProdutos;
    double FTributosPercentualPersonalizado = 0;
};

class TDODaNFeDANFCEClass : public TDODaDFeDANFeReport {
public:
    TDODaNFeDANFCEClass();

    QString ClassName() const override { return QStringLiteral("TDODaNFeDANFCEClass"); }

    int LarguraBobina = 302;
    bool ImprimeDescAcrescItem = true;
    bool ImprimeItens = true;
    bool ImprimeQRCodeLateral = false;
    bool ImprimeLogoLateral = false;
    int EspacoFinal = 38;
    TDescricaoPagamentos DescricaoPagamentos{3};
    bool ImprimeEmUmaLinha() const { return FImprimeEmUmaLinha; }
    // Setting one of the two true clears the other.
    void SetImprimeEmUmaLinha(bool valor);
    bool ImprimeEmDuasLinhas() const { return FImprimeEmDuasLinhas; }
    void SetImprimeEmDuasLinhas(bool valor);
    bool FormatarNumeroDocumento = true;

    // The consumer's copy (true) or the establishment's copy (false).
    bool ViaConsumidor = false;
    // Change printed when the document's own vTroco is zero.
    platform::Currency vTroco;

    virtual QString TextoDescricaoPagamento(const TpagCollectionItem& pagamento) const;

private:
    bool FImprimeEmUmaLinha = false;
    bool FImprimeEmDuasLinhas = false;
};

} // namespace doda
