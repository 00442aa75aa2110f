// The second half of TNFeValidarRegras::Validar: one walk over the items (their rules and the
// running sums), then the totals against those sums, then the payments.
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFeValidarRegras.h"
#include "doda/dfe/nfe/DODaNFeValidarRegrasUtil.h"

#include <array>
#include <cmath>

namespace doda {

using namespace validarregras;

namespace {

// CFOPs an NFC-e item may carry.
constexpr std::array<QStringView, 10> kCFOPsNFCe{u"5101", u"5102", u"5103", u"5104", u"5115",
                                                 u"5405", u"5656", u"5667", u"5933", u"5949"};
// CFOPs of medicine operations that need no traceability group.
constexpr std::array<QStringView, 8> kCFOPsMedicamentoSemRastro{u"5922", u"6922", u"5118", u"6118",
                                                                u"5119", u"6119", u"5120", u"6120"};

template <size_t N>
bool Contem(const std::array<QStringView, N>& lista, QStringView valor)
{
    for (QStringView v : lista)
        if (v == valor)
            return true;
    return false;
}

constexpr int kGLP = 210203001;

bool TemGTIN(const QString& gtin) { return !Vazio(gtin) && !IgualSemCaixa(gtin, u"SEM GTIN"); }

// Running sums of one walk over the items.
struct TSomas {
    Currency vTotTrib, vFrete, vSeg, vOutro, vDesc;
    Currency vII, vIPI, vIPIDevol, vICMSDeson;
    Currency vPISMercadoria, vCOFINSMercadoria, vPISServico, vCOFINSServico;
    Currency vBC, vICMS, vBCST, vICMSST, vFCP, vFCPST, vFCPSTRet, vICMSMonoReten;
    Currency vPISST, vCOFINSST, vProd;
    bool faturamentoDireto = false;
    bool importacao = false;
    bool ufConsumo = false;
};

} // namespace

void TNFeValidarRegras::ValidarItensTotaisEPagamentos()
{
    const TIde& ide = *NFe.ide;
    const bool nfce = ide.mod == 65;
    const bool v400 = NFe.infNFe->versao >= 4.0;
    const QString& ufEmit = NFe.emit->enderEmit->UF;
    TSomas s;

    for (const TDetCollectionItem* det : *NFe.det) {
        const TProd& prod = *det->prod;
        const TImposto& imp = *det->imposto;
        const TICMS& icms = *imp.ICMS;
        const TISSQN& issqn = *imp.ISSQN;
        const QString n = QString::number(prod.nItem) + u']';
        const bool servico = QStringView(prod.NCM) == QStringView(u"00") || !Vazio(issqn.cListServ);
        const QString cfop = OnlyNumber(prod.CFOP);

        if (!servico) {
            GravaLog(u"Validar: 777-NCM info [nItem: ", n);
            if (prod.NCM.size() < 8)
                AdicionaErro(u"777-Rejeição: Obrigatória a informação do NCM completo [nItem: ", n);
        }

        if (nfce) {
            GravaLog(u"Validar: 383-NFCe Item com CSOSN indevido [nItem: ", n);
            if (icms.CSOSN == TCSOSNIcms::csosn101 || icms.CSOSN == TCSOSNIcms::csosn201
                || icms.CSOSN == TCSOSNIcms::csosn202 || icms.CSOSN == TCSOSNIcms::csosn203)
                AdicionaErro(u"383-Rejeição: NFC-e Item com CSOSN indevido [nItem: ", n);

            GravaLog(u"Validar: 766-NFCe Item com CST indevido [nItem: ", n);
            if (icms.CST == TCSTIcms::cst10 || icms.CST == TCSTIcms::cst30 || icms.CST == TCSTIcms::cst50
                || icms.CST == TCSTIcms::cst51 || icms.CST == TCSTIcms::cst70)
                AdicionaErro(u"766-Rejeição: NFC-e Item com CST indevido [nItem: ", n);

            // Whole entries of the list: "510" or an empty CFOP is not one of them.
            GravaLog(u"Validar: 725-NFCe CFOP invalido [nItem: ", n);
            if (!Contem(kCFOPsNFCe, cfop))
                AdicionaErro(u"725-Rejeição: NFC-e com CFOP inválido [nItem: ", n);

            GravaLog(u"Validar: 774-NFCe indicador Total [nItem: ", n);
            if (prod.indTot == TdfeIndicadorTotal::itNaoSomaTotalNFe)
                AdicionaErro(u"774-Rejeição: NFC-e com indicador de item não participante do total [nItem: ", n);

            GravaLog(u"Validar: 736-NFCe Grupo veiculos novos [nItem: ", n);
            if (!Vazio(prod.veicProd->chassi))
                AdicionaErro(u"736-Rejeição: NFC-e com grupo de Veículos novos [nItem: ", n);

            GravaLog(u"Validar: 738-NFCe grupo Armamentos [nItem: ", n);
            if (prod.arma->Count() > 0)
                AdicionaErro(u"738-Rejeição: NFC-e com grupo de Armamentos [nItem: ", n);

            GravaLog(u"Validar: 348-NFCe grupo RECOPI [nItem: ", n);
            if (!Vazio(prod.nRECOPI))
                AdicionaErro(u"348-Rejeição: NFC-e com grupo RECOPI [nItem: ", n);

            GravaLog(u"Validar: 740-NFCe CST 51 [nItem: ", n);
            if (icms.CST == TCSTIcms::cst51)
                AdicionaErro(u"740-Rejeição: NFC-e com CST 51-Diferimento [nItem: ", n);

            GravaLog(u"Validar: 741-NFCe partilha ICMS [nItem: ", n);
            if (icms.CST == TCSTIcms::cstPart10 || icms.CST == TCSTIcms::cstPart90)
                AdicionaErro(u"741-Rejeição: NFC-e com Partilha de ICMS entre UF [nItem: ", n);

            const TIPI& ipi = *imp.IPI;
            GravaLog(u"Validar: 742-NFCe grupo IPI [nItem: ", n);
            if (!Vazio(ipi.cEnq) || DiferenteDeZero(ipi.vBC) || DiferenteDeZero(ipi.qUnid) || DiferenteDeZero(ipi.vUnid)
                || DiferenteDeZero(ipi.pIPI) || DiferenteDeZero(ipi.vIPI))
                AdicionaErro(u"742-Rejeição: NFC-e com grupo do IPI [nItem: ", n);

            const TII& ii = *imp.II;
            GravaLog(u"Validar: 743-NFCe grupo II [nItem: ", n);
            if (Positivo(ii.vBC) || Positivo(ii.vDespAdu) || Positivo(ii.vII) || Positivo(ii.vIOF)
                || prod.CFOP.startsWith(u'3'))
                AdicionaErro(u"743-Rejeição: NFC-e com grupo do II [nItem: ", n);

            const TPISST& pisst = *imp.PISST;
            GravaLog(u"Validar: 746-NFCe grupo PIS-ST [nItem: ", n);
            if (Positivo(pisst.vBC) || Positivo(pisst.pPIS) || Positivo(pisst.qBCProd) || Positivo(pisst.vAliqProd)
                || Positivo(pisst.vPIS))
                AdicionaErro(u"746-Rejeição: NFC-e com grupo do PIS-ST [nItem: ", n);

            const TCOFINSST& cofinsst = *imp.COFINSST;
            GravaLog(u"Validar: 749-NFCe grupo COFINS-ST [nItem: ", n);
            if (Positivo(cofinsst.vBC) || Positivo(cofinsst.pCOFINS) || Positivo(cofinsst.qBCProd)
                || Positivo(cofinsst.vAliqProd) || Positivo(cofinsst.vCOFINS))
                AdicionaErro(u"749-Rejeição: NFC-e com grupo da COFINS-ST [nItem: ", n);
        }

        GravaLog(u"Validar: 528-ICMS BC e Aliq [nItem: ", n);
        if ((icms.CST == TCSTIcms::cst00 || icms.CST == TCSTIcms::cst10 || icms.CST == TCSTIcms::cst20
             || icms.CST == TCSTIcms::cst70)
            && ide.finNFe == TdfeFinalidadeNFe::fnNormal) {
            // In doubles: the product of two amounts may pass the range of the fixed-point type.
            const double esperado = icms.vBC.toDouble() * icms.pICMS.toDouble() / 100.0;
            const double diferenca = std::round(std::abs(icms.vICMS.toDouble() - esperado) * 1e9) / 1e9;
            if (diferenca > 0.01)
                AdicionaErro(u"528-Rejeição: Valor do ICMS difere do produto BC e Alíquota [nItem: ", n);
        }

        GravaLog(u"Validar: 625-Insc.SUFRAMA [nItem: ", n);
        if (icms.motDesICMS == TdfeMotivoDesoneracaoICMS::mdiSuframa && Vazio(NFe.dest->ISUF))
            AdicionaErro(u"625-Rejeição: Inscrição SUFRAMA deve ser informada na venda com isenção para ZFM [nItem: ", n);

        GravaLog(u"Validar: 530-ISSQN e IM [nItem: ", n);
        if (Vazio(NFe.emit->IM)
            && (Positivo(issqn.vBC) || Positivo(issqn.vAliq) || Positivo(issqn.vISSQN) || issqn.cMunFG > 0
                || !Vazio(issqn.cListServ)))
            AdicionaErro(u"530-Rejeição: Operação com tributação de ISSQN sem informar a Inscrição Municipal [nItem: ", n);

        GravaLog(u"Validar: 287-Cod.Município FG [nItem: ", n);
        if (issqn.cMunFG > 0 && !CodigoMunicipioValido(issqn.cMunFG))
            AdicionaErro(u"287-Rejeição: Código Município do FG - ISSQN: dígito inválido [nItem: ", n);

        if (v400) {
            if (TemGTIN(prod.cEAN)) {
                GravaLog(u"Validar: 611-GTIN (cEAN) inválido [nItem: ", n);
                if (!GTINValido(prod.cEAN))
                    AdicionaErro(u"611-Rejeição: GTIN (cEAN) inválido [nItem: ", n);
                GravaLog(u"Validar: 882-GTIN (cEAN) com prefixo inválido [nItem: ", n);
                if (!PrefixoGTINValido(prod.cEAN))
                    AdicionaErro(u"882-Rejeição: GTIN (cEAN) com prefixo inválido [nItem: ", n);
                GravaLog(u"Validar: 885-GTIN informado, mas não informado o GTIN da unidade tributável [nItem: ", n);
                if (!TemGTIN(prod.cEANTrib))
                    AdicionaErro(u"885-Rejeição: GTIN informado, mas não informado o GTIN da unidade tributável [nItem: ", n);
            }
            if (TemGTIN(prod.cEANTrib)) {
                GravaLog(u"Validar: 612-GTIN da unidade tributável (cEANTrib) inválido [nItem: ", n);
                if (!GTINValido(prod.cEANTrib))
                    AdicionaErro(u"612-Rejeição: GTIN da unidade tributável (cEANTrib) inválido [nItem: ", n);
                GravaLog(u"Validar: 884-GTIN da unidade tributável (cEANTrib) com prefixo inválido [nItem: ", n);
                if (!PrefixoGTINValido(prod.cEANTrib))
                    AdicionaErro(u"884-Rejeição: GTIN da unidade tributável (cEANTrib) com prefixo inválido [nItem: ", n);
                GravaLog(u"Validar: 886-GTIN da unidade tributável informado, mas não informado o GTIN [nItem: ", n);
                if (!TemGTIN(prod.cEAN))
                    AdicionaErro(u"886-Rejeição: GTIN da unidade tributável informado, mas não informado o GTIN [nItem: ", n);
            }

            GravaLog(u"Validação: 889-Obrigatória a informação do GTIN para o produto [nItem: ", n);
            if (Vazio(prod.cEAN))
                AdicionaErro(u"889-Rejeição: Obrigatória a informação do GTIN para o produto [nItem: ", n);

            GravaLog(u"Validar: 879-Se informado indEscala=N- não relevante (id: I05d), deve ser informado CNPJ do Fabricante da Mercadoria (id: I05e) [nItem: ", n);
            if (prod.indEscala == TdfeIndEscala::ieNaoRelevante && Vazio(prod.CNPJFab))
                AdicionaErro(u"879-Rejeição: Informado item Produzido em Escala NÃO Relevante e não informado CNPJ do Fabricante [nItem: ", n);

            GravaLog(u"Validar: 489-Se informado CNPJFab (id: I05e) - CNPJ inválido (DV, zeros) [nItem: ", n);
            if (!Vazio(prod.CNPJFab) && !CNPJValido(prod.CNPJFab))
                AdicionaErro(u"489-Rejeição: CNPJFab informado inválido (DV ou zeros) [nItem: ", n);

            const TComb& comb = *prod.comb;
            GravaLog(u"Validar: 854-Informado campo cProdANP (id: LA02) = 210203001 (GLP) e campo uTrib (id: I13) <> “kg” (ignorar a diferenciação entre maiúsculas e minúsculas) [nItem: ", n);
            if (comb.cProdANP == kGLP && !IgualSemCaixa(prod.uTrib, u"KG"))
                AdicionaErro(u"854-Rejeição: Unidade Tributável (tag:uTrib) incompatível com produto informado [nItem: ", n);

            for (const TRastroCollectionItem* rastro : *prod.rastro) {
                GravaLog(u"Validar: 877-Data de Fabricação dFab (id:I83) maior que a data de processamento [nItem: ", n);
                if (Dia(rastro->dFab) > Dia(ide.dEmi))
                    AdicionaErro(u"877-Rejeição: Data de fabricação maior que a data de processamento [nItem: ", n);
                GravaLog(u"Validar: 870-Informada data de validade dVal(id: I84) menor que Data de Fabricação dFab (id: I83) [nItem: ", n);
                if (Dia(rastro->dVal) < Dia(rastro->dFab))
                    AdicionaErro(u"870-Rejeição: Data de validade incompatível com data de fabricação [nItem: ", n);
            }

            for (const TMedCollectionItem* med : *prod.med) {
                GravaLog(u"Validar: 873-Se informado Grupo de Medicamentos (tag:med) obrigatório preenchimento do grupo rastro (id: I80) [nItem: ", n);
                if (!Vazio(med->cProdANVISA) && prod.rastro->Count() == 0
                    && ide.finNFe != TdfeFinalidadeNFe::fnComplementar && ide.finNFe != TdfeFinalidadeNFe::fnAjuste
                    && ide.finNFe != TdfeFinalidadeNFe::fnDevolucao && ide.indPres != TdfePresencaComprador::pcInternet
                    && ide.indPres != TdfePresencaComprador::pcTeleatendimento && !Contem(kCFOPsMedicamentoSemRastro, cfop)
                    && ide.tpNF == TTipoNFe::tnSaida)
                    AdicionaErro(u"873-Rejeição: Operação com medicamentos e não informado os campos de rastreabilidade [nItem: ", n);
            }

            const bool temPercentual = Positivo(comb.pGLP) || Positivo(comb.pGNn) || Positivo(comb.pGNi);
            GravaLog(u"Validar: 461-Informado percentual do GLP (id: LA03a) ou percentual de Gás Natural Nacional (id: LA03b) ou percentual de Gás Natural Importado (id: LA03c) para produto diferente de \"210203001 – GLP\" (tag:cProdANP) [nItem: ", n);
            if (comb.cProdANP != kGLP && temPercentual)
                AdicionaErro(u"461-Rejeição: Informado campos de percentual de GLP e/ou GLGNn e/ou GLGNi para produto diferente de GLP [nItem: ", n);
            GravaLog(u"Validar: 855-Informado percentual do GLP (id: LA03a) ou percentual de Gás Natural Nacional (id: LA03b) ou percentual de Gás Natural Importado (id: LA03c) para produto diferente de \"210203001 – GLP\" (tag:cProdANP) [nItem: ", n);
            if (comb.cProdANP == kGLP && Soma(Soma(comb.pGLP, comb.pGNn), comb.pGNi) != Currency(100))
                AdicionaErro(u"855-Rejeição: Somatório percentuais de GLP derivado do petróleo, GLGNn e GLGNi diferente de 100 [nItem: ", n);
        }

        // The item's share of the totals.
        const bool soma = prod.indTot == TdfeIndicadorTotal::itSomaTotalNFe;
        s.vTotTrib = Soma(s.vTotTrib, imp.vTotTrib);
        s.vFrete = Soma(s.vFrete, prod.vFrete);
        s.vSeg = Soma(s.vSeg, prod.vSeg);
        s.vOutro = Soma(s.vOutro, prod.vOutro);
        s.vDesc = Soma(s.vDesc, prod.vDesc);
        s.vII = Soma(s.vII, imp.II->vII);
        s.vIPI = Soma(s.vIPI, imp.IPI->vIPI);
        s.vIPIDevol = Soma(s.vIPIDevol, det->vIPIDevol);
        s.vICMSDeson = Soma(s.vICMSDeson, icms.vICMSDeson);
        if (servico) {
            s.vPISServico = Soma(s.vPISServico, imp.PIS->vPIS);
            s.vCOFINSServico = Soma(s.vCOFINSServico, imp.COFINS->vCOFINS);
        } else {
            s.vPISMercadoria = Soma(s.vPISMercadoria, imp.PIS->vPIS);
            s.vCOFINSMercadoria = Soma(s.vCOFINSMercadoria, imp.COFINS->vCOFINS);
        }
        if (soma) {
            s.vBC = Soma(s.vBC, icms.vBC);
            s.vICMS = Soma(s.vICMS, icms.vICMS);
            s.vBCST = Soma(s.vBCST, icms.vBCST);
            s.vICMSST = Soma(s.vICMSST, icms.vICMSST);
            s.vFCP = Soma(s.vFCP, icms.vFCP);
            s.vFCPST = Soma(s.vFCPST, icms.vFCPST);
            s.vFCPSTRet = Soma(s.vFCPSTRet, icms.vFCPSTRet);
            s.vICMSMonoReten = Soma(s.vICMSMonoReten, icms.vICMSMonoReten);
            if (imp.PISST->indSomaPISST == TdfeIndSomaPISST::ispPISSTCompoe)
                s.vPISST = Soma(s.vPISST, imp.PISST->vPIS);
            if (imp.COFINSST->indSomaCOFINSST == TdfeIndSomaCOFINSST::iscCOFINSSTCompoe)
                s.vCOFINSST = Soma(s.vCOFINSST, imp.COFINSST->vCOFINS);
            if (!servico || ide.finNFe == TdfeFinalidadeNFe::fnAjuste)
                s.vProd = Soma(s.vProd, prod.vProd);
        }
        s.faturamentoDireto = s.faturamentoDireto || prod.veicProd->tpOp == TdfeTipoOperacao::toFaturamentoDireto;
        s.importacao = s.importacao || prod.CFOP.startsWith(u'3');
        s.ufConsumo = s.ufConsumo
                      || (v400 && !Vazio(prod.comb->UFCons) && !IgualSemCaixa(prod.comb->UFCons, ufEmit));
    }

    const TDest& dest = *NFe.dest;
    if (!s.ufConsumo) {
        GravaLog(u"Validar: 772-Op.Interestadual e UF igual");
        if (ide.idDest == TdfeDestinoOperacao::doInterestadual && IgualSemCaixa(dest.enderDest->UF, ufEmit)
            && !IgualSemCaixa(dest.CNPJCPF, NFe.emit->CNPJCPF) && IgualSemCaixa(NFe.entrega->UF, ufEmit))
            AdicionaErro(u"772-Rejeição: Operação Interestadual e UF de destino igual à UF do emitente");
    }

    // Totals against the sums of the items.
    const TICMSTot& tot = *NFe.total->ICMSTot;
    const TISSQNtot& iss = *NFe.total->ISSQNtot;
    const auto total = [this](QStringView log, QStringView erro, Currency documento, Currency soma) {
        GravaLog(log);
        if (Difere(documento, soma))
            AdicionaErro(erro);
    };
    total(u"Validar: 531-Total BC ICMS", u"531-Rejeição: Total da BC ICMS difere do somatório dos itens", tot.vBC, s.vBC);
    total(u"Validar: 532-Total ICMS", u"532-Rejeição: Total do ICMS difere do somatório dos itens", tot.vICMS, s.vICMS);
    total(u"Validar: 795-Total ICMS desonerado", u"795-Rejeição: Total do ICMS desonerado difere do somatório dos itens",
          tot.vICMSDeson, s.vICMSDeson);
    total(u"Validar: 533-Total BC ICMS-ST", u"533-Rejeição: Total da BC ICMS-ST difere do somatório dos itens", tot.vBCST, s.vBCST);
    total(u"Validar: 534-Total ICMS-ST", u"534-Rejeição: Total do ICMS-ST difere do somatório dos itens", tot.vST, s.vICMSST);
    total(u"Validar: 564-Total Produto/Serviço", u"564-Rejeição: Total do Produto / Serviço difere do somatório dos itens",
          tot.vProd, s.vProd);
    total(u"Validar: 535-Total Frete", u"535-Rejeição: Total do Frete difere do somatório dos itens", tot.vFrete, s.vFrete);
    total(u"Validar: 536-Total Seguro", u"536-Rejeição: Total do Seguro difere do somatório dos itens", tot.vSeg, s.vSeg);
    total(u"Validar: 537-Total Desconto", u"537-Rejeição: Total do Desconto difere do somatório dos itens", tot.vDesc, s.vDesc);
    total(u"Validar: 601-Total II", u"601-Rejeição: Total do II difere do somatório dos itens", tot.vII, s.vII);
    total(u"Validar: 538-Total IPI", u"538-Rejeição: Total do IPI difere do somatório dos itens", tot.vIPI, s.vIPI);
    total(u"Validar: 602-Total PIS", u"602-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS", tot.vPIS,
          s.vPISMercadoria);
    total(u"Validar: 603-Total COFINS", u"603-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ICMS",
          tot.vCOFINS, s.vCOFINSMercadoria);
    total(u"Validar: 604-Total vOutro", u"604-Rejeição: Total do vOutro difere do somatório dos itens", tot.vOutro, s.vOutro);
    total(u"Validar: 608-Total PIS ISSQN", u"608-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ISSQN",
          iss.vPIS, s.vPISServico);
    total(u"Validar: 609-Total COFINS ISSQN", u"609-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ISSQN",
          iss.vCOFINS, s.vCOFINSServico);
    total(u"Validar: 861-Total do FCP", u"861-Rejeição: Total do FCP difere do somatório dos itens", tot.vFCP, s.vFCP);
    if (ide.mod == 55) {
        total(u"Validar: 862-Total do FCP ST", u"862-Rejeição: Total do FCP ST difere do somatório dos itens", tot.vFCPST,
              s.vFCPST);
        total(u"Validar: 859-Total do FCP ST retido anteriormente",
              u"859-Rejeição: Total do FCP retido anteriormente por Substituição Tributária difere do somatório dos itens",
              tot.vFCPSTRet, s.vFCPSTRet);
        total(u"Validar: 863-Total do IPI devolvido", u"863-Rejeição: Total do IPI devolvido difere do somatório dos itens",
              tot.vIPIDevol, s.vIPIDevol);
    }

    Currency esperado;
    for (Currency parcela : {s.vFrete, s.vProd, s.vSeg, s.vOutro, s.vII, s.vIPI, iss.vServ, s.vPISST, s.vCOFINSST})
        esperado = Soma(esperado, parcela);
    if (!s.faturamentoDireto)
        for (Currency parcela : {s.vICMSST, s.vFCPST, s.vICMSMonoReten, s.vIPIDevol})
            esperado = Soma(esperado, parcela);
    esperado = Subtrai(esperado, Soma(s.vICMSDeson, s.vDesc));
    GravaLog(u"Validar: 610-Total NF");
    if (!s.importacao && Difere(tot.vNF, esperado, kTotalNF) && Difere(tot.vNF, Soma(esperado, s.vICMSDeson), kTotalNF))
        AdicionaErro(u"610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF.");

    total(u"Validar: 685-Total Tributos", u"685-Rejeição: Total do Valor Aproximado dos Tributos difere do somatório dos itens",
          tot.vTotTrib, s.vTotTrib);

    // Payments.
    Currency pago;
    bool semPagamento = false;
    for (const TpagCollectionItem* pag : *NFe.pag) {
        pago = Soma(pago, pag->vPag);
        semPagamento = semPagamento || pag->tPag == TdfeFormaPagamento::fpSemPagamento;
    }
    const Currency troco = NFe.pag->vTroco;
    if (nfce && !v400) {
        GravaLog(u"Validar: 767-NFCe soma pagamentos");
        if (Difere(pago, tot.vNF))
            AdicionaErro(u"767-Rejeição: NFC-e com somatório dos pagamentos diferente do total da Nota Fiscal");
    } else if (v400) {
        if (ide.finNFe == TdfeFinalidadeNFe::fnNormal || ide.finNFe == TdfeFinalidadeNFe::fnComplementar) {
            if (nfce) {
                GravaLog(u"Validar: 899-NFCe sem pagamento");
                if (semPagamento)
                    AdicionaErro(u"899-Rejeição: Informado incorretamente o campo meio de pagamento");
                GravaLog(u"Validar: 865-Total dos pagamentos NFCe");
                if (Menor(pago, tot.vNF))
                    AdicionaErro(u"865-Rejeição: Total dos pagamentos menor que o total da nota");
            }
            GravaLog(u"Validar: 866-Ausência de troco");
            if (!DiferenteDeZero(troco) && pago > tot.vNF && Difere(pago, tot.vNF))
                AdicionaErro(u"866-Rejeição: Ausência de troco quando o valor dos pagamentos informados for maior que o total da nota");
            GravaLog(u"Validar: 869-Valor do troco");
            if (Positivo(troco) && Difere(Subtrai(pago, troco), tot.vNF))
                AdicionaErro(u"869-Rejeição: Valor do troco incorreto");
        } else if (ide.finNFe == TdfeFinalidadeNFe::fnDevolucao) {
            GravaLog(u"Validar: 871-Informações de Pagamento");
            for (const TpagCollectionItem* pag : *NFe.pag)
                if (pag->tPag != TdfeFormaPagamento::fpSemPagamento)
                    AdicionaErro(u"871-Rejeição: O campo Meio de Pagamento deve ser preenchido com a opção Sem Pagamento");
        }
    }
}

} // namespace doda
