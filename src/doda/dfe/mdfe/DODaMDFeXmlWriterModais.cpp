// The four modal groups of the MDF-e writer: road (rodo), air (aereo), water (aquav) and rail
// (ferrov).
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/mdfe/DODaMDFeXmlWriter.h"

namespace doda::mdfe {

namespace {

const char* const kMDFeModaisRNTRC = "Registro Nacional de Transportadores Rodoviários de Carga";

} // namespace

// Road --------------------------------------------------------------------------------------------

TMDFeXmlWriter::No TMDFeXmlWriter::GerarRodo()
{
    const Trodo& rodo = *MDFe.rodo;
    const TinfANTT& antt = *rodo.infANTT;
    No no = CriarElemento(QStringLiteral("rodo"));
    if (!V3()) {
        no->AnexarFilho(Campo(tcxTexto, "#02", "RNTRC", 8, 8, 0, OnlyNumber(rodo.RNTRC), kMDFeModaisRNTRC));
        no->AnexarFilho(Campo(tcxTexto, "#03", "CIOT", 12, 12, 0, rodo.CIOT,
                              "Código Identificador da Operação de Transporte"));
    } else if (!antt.RNTRC.isEmpty() || antt.infCIOT->Count() > 0 || antt.valePed->disp->Count() > 0 ||
               antt.infContratante->Count() > 0 || antt.infPag->Count() > 0) {
        no->AnexarFilho(GerarInfANTT());
    }
    no->AnexarFilho(GerarVeicTracao());
    Anexar(*no, GerarVeicReboque());
    const bool temValePed = rodo.valePed->disp->Count() > 0 || antt.valePed->disp->Count() > 0 ||
                            antt.valePed->categCombVeic != TcategCombVeic::tcNenhum;
    if (!V3() && temValePed) no->AnexarFilho(GerarValePed());
    no->AnexarFilho(Campo(tcxTexto, "#45", "codAgPorto", 1, 16, 0, rodo.codAgPorto, "Código de Agendamento no Porto"));
    if (V3()) Anexar(*no, GerarLacres(*rodo.lacRodo, "lacRodo", "#58", "#57", 990));
    return no;
}

TMDFeXmlWriter::No TMDFeXmlWriter::GerarInfANTT()
{
    const Trodo& rodo = *MDFe.rodo;
    const TinfANTT& antt = *rodo.infANTT;
    No no = CriarElemento(QStringLiteral("infANTT"));
    no->AnexarFilho(Campo(tcxTexto, "#02", "RNTRC", 8, 8, 0, OnlyNumber(antt.RNTRC), kMDFeModaisRNTRC));
    for (const TinfCIOTCollectionItem* item : *antt.infCIOT) {
        TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("infCIOT")));
        g->AnexarFilho(Campo(tcxTexto, "#05", "CIOT", 12, 12, 0, item->CIOT,
                             "Código Identificador da Operação de Transporte"));
        g->AnexarFilho(EscreverCNPJCPF(QStringLiteral("#06"), QStringLiteral("#07"), item->CNPJCPF));
    }
    Limite("#04", "infCIOT", antt.infCIOT->Count(), 990);
    if (rodo.valePed->disp->Count() > 0 || antt.valePed->disp->Count() > 0 ||
        antt.valePed->categCombVeic != TcategCombVeic::tcNenhum)
        no->AnexarFilho(GerarValePed());
    Anexar(*no, GerarInfContratante());
    Anexar(*no, GerarInfPag());
    return no;
}

TMDFeXmlWriter::No TMDFeXmlWriter::GerarValePed()
{
    const Trodo& rodo = *MDFe.rodo;
    No no = CriarElemento(QStringLiteral("valePed"));
    const TvalePed& vale = V3() ? *rodo.infANTT->valePed : *rodo.valePed;
    for (const TdispCollectionItem* item : *vale.disp) {
        TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("disp")));
        g->AnexarFilho(Campo(tcxTexto, "#25", "CNPJForn", 14, 14, 1, item->CNPJForn,
                             "CNPJ da empresa fornecedora do Vale-Pedágio"));
        if (!V3()) {
            g->AnexarFilho(Campo(tcxTexto, "#26", "CNPJPg", 14, 14, 0, item->CNPJCPFPg,
                                 "CNPJ do responsável pelo pagamento do Vale-Pedágio"));
            g->AnexarFilho(Campo(tcxTexto, "#27", "nCompra", 1, 20, 0, item->nCompra, "Número do comprovante de compra"));
            continue;
        }
        if (item->CNPJCPFPg.size() == 14)
            g->AnexarFilho(Campo(tcxTexto, "#26", "CNPJPg", 14, 14, 0, item->CNPJCPFPg,
                                 "CNPJ do responsável pelo pagamento do Vale-Pedágio"));
        else
            g->AnexarFilho(Campo(tcxTexto, "#26", "CPFPg", 11, 11, 0, item->CNPJCPFPg,
                                 "CNPJ do responsável pelo pagamento do Vale-Pedágio"));
        g->AnexarFilho(Campo(tcxTexto, "#27", "nCompra", 1, 20, 0, item->nCompra, "Número do comprovante de compra"));
        g->AnexarFilho(Campo(tcxDecimal2, "#28", "vValePed", 1, 15, 1, item->vValePed.toDouble(), "Valor do Vale-Pedagio"));
        g->AnexarFilho(Campo(tcxTexto, "#27", "tpValePed", 1, 2, 0, tpValePedToStr(item->tpValePed), "Tipo de Vale Pedágio"));
    }
    Limite("#24", "disp", vale.disp->Count(), 990);
    if (V3())
        no->AnexarFilho(Campo(tcxTexto, "#02", "categCombVeic", 1, 2, 0, categCombVeicToStr(vale.categCombVeic),
                              "Categoria de Combinação Veicular"));
    return no;
}

TMDFeXmlWriter::Nos TMDFeXmlWriter::GerarInfContratante()
{
    const TinfContratanteCollection& lista = *MDFe.rodo->infANTT->infContratante;
    Nos nos;
    for (const TinfContratanteCollectionItem* item : lista) {
        No no = CriarElemento(QStringLiteral("infContratante"));
        no->AnexarFilho(Campo(tcxTexto, "#25", "xNome", 2, 60, 0, item->xNome, "Razão social ou Nome"));
        if (!item->idEstrangeiro.isEmpty())
            no->AnexarFilho(Campo(tcxTexto, "#26", "idEstrangeiro", 2, 20, 0, item->idEstrangeiro,
                                  "Identificação do Estrangeiro"));
        else
            no->AnexarFilho(EscreverCNPJCPF(QStringLiteral("#26"), QStringLiteral("#26a"), item->CNPJCPF));
        const TinfContrato& c = *item->infContrato;
        if (!c.NroContrato.isEmpty() && c.vContratoGlobal != Currency()) {
            TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("infContrato")));
            g->AnexarFilho(Campo(tcxTexto, "#23", "NroContrato", 1, 20, 1, c.NroContrato,
                                 "Numero do Contrato do Transportador"));
            g->AnexarFilho(Campo(tcxDecimal2, "#24", "vContratoGlobal", 1, 15, 1, c.vContratoGlobal.toDouble(),
                                 "Valor Global do Contrato"));
        }
        nos.push_back(std::move(no));
    }
    Limite("#15", "infContratante", lista.Count(), 990);
    return nos;
}

TMDFeXmlWriter::Nos TMDFeXmlWriter::GerarInfPag()
{
    const TinfPagCollection& lista = *MDFe.rodo->infANTT->infPag;
    Nos nos;
    for (const TinfPagCollectionItem* item : lista) {
        No no = CriarElemento(QStringLiteral("infPag"));
        no->AnexarFilho(Campo(tcxTexto, "#25", "xNome", 2, 60, 0, item->xNome, "Razão social ou Nome"));
        if (!item->idEstrangeiro.isEmpty())
            no->AnexarFilho(Campo(tcxTexto, "#26", "idEstrangeiro", 2, 20, 0, item->idEstrangeiro,
                                  "Identificação do Estrangeiro"));
        else
            no->AnexarFilho(EscreverCNPJCPF(QStringLiteral("#26"), QStringLiteral("#26a"), item->CNPJCPF));
        for (const TCompCollectionItem* comp : *item->Comp) {
            TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("Comp")));
            g->AnexarFilho(Campo(tcxTexto, "#25", "tpComp", 2, 2, 1, CompToStr(comp->tpComp),
                                 "Tipo de Componente de Pagamento do Frete"));
            g->AnexarFilho(Campo(tcxDecimal2, "#25", "vComp", 1, 15, 1, comp->vComp.toDouble(),
                                 "Valor do Componente de Pagamento do Frete"));
            g->AnexarFilho(Campo(tcxTexto, "#25", "xComp", 2, 60, 0, comp->xComp,
                                 "Descrição do Componente de Pagamento do Frete (Outros)"));
        }
        Limite("#15", "Comp", item->Comp->Count(), 990);
        no->AnexarFilho(Campo(tcxDecimal2, "#25", "vContrato", 1, 15, 1, item->vContrato.toDouble(), "Valor do Contrato"));
        no->AnexarFilho(Campo(tcxTexto, "#25", "indAltoDesemp", 1, 1, 0, IndicadorMDFeToStr(item->indAltoDesemp)));
        no->AnexarFilho(Campo(tcxTexto, "#25", "indPag", 1, 1, 1, IndPagToStr(item->indPag),
                              "Indicador da forma de pagamento"));
        no->AnexarFilho(Campo(tcxDecimal2, "#25", "vAdiant", 1, 15, 0, item->vAdiant.toDouble(), "Valor do Adiantamento"));
        if (item->indAntecipaAdiant == TIndicador::tiSim)
            no->AnexarFilho(Campo(tcxTexto, "#25", "indAntecipaAdiant", 1, 1, 1, QStringLiteral("1")));
        if (item->indPag == TIndPag::ipPrazo) {
            for (const TInfPrazoCollectionItem* prazo : *item->infPrazo) {
                TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("infPrazo")));
                g->AnexarFilho(Campo(tcxTexto, "#25", "nParcela", 3, 3, 1,
                                     QStringLiteral("%1").arg(prazo->nParcela, 3, 10, QLatin1Char('0')),
                                     "Numero da Parcela"));
                g->AnexarFilho(Campo(tcxData, "#25", "dVenc", 10, 10, 1, prazo->dVenc, "Data de vencimento"));
                g->AnexarFilho(Campo(tcxDecimal2, "#25", "vParcela", 1, 15, 1, prazo->vParcela.toDouble(),
                                     "Valor da Parcela"));
            }
            Limite("#15", "infPrazo", item->infPrazo->Count(), 990);
        }
        no->AnexarFilho(Campo(tcxTexto, "#25", "tpAntecip", 1, 1, 0, tpAntecipToStr(item->tpAntecip),
                              "Tipo de Permissão de Antecipação das parcelas"));
        const TinfBanc& banc = *item->infBanc;
        TDODaXmlNode* b = no->AnexarFilho(CriarElemento(QStringLiteral("infBanc")));
        if (!banc.PIX.isEmpty()) {
            b->AnexarFilho(Campo(tcxTexto, "#", "PIX", 2, 60, 1, banc.PIX, "Chave PIX"));
        } else if (!banc.CNPJIPEF.isEmpty()) {
            b->AnexarFilho(Campo(tcxTexto, "#", "CNPJIPEF", 14, 14, 1, banc.CNPJIPEF,
                                 "CNPJ da Instituição de pagamento Eletrônico do Frete"));
        } else {
            b->AnexarFilho(Campo(tcxTexto, "#", "codBanco", 3, 5, 1, banc.codBanco, "Código do Banco"));
            b->AnexarFilho(Campo(tcxTexto, "#", "codAgencia", 1, 10, 1, banc.codAgencia, "Código da Agência"));
        }
        nos.push_back(std::move(no));
    }
    Limite("#15", "infPag", lista.Count(), 990);
    return nos;
}

TMDFeXmlWriter::No TMDFeXmlWriter::GerarVeicTracao()
{
    const TveicTracao& v = *MDFe.rodo->veicTracao;
    No no = CriarElemento(QStringLiteral("veicTracao"));
    no->AnexarFilho(Campo(tcxTexto, "#05", "cInt", 1, 10, 0, v.cInt, "Código interno do veículo"));
    no->AnexarFilho(Campo(tcxTexto, "#06", "placa", 1, 7, 1, v.placa, "Placa do Veículo"));
    no->AnexarFilho(Campo(tcxTexto, "#06a", "RENAVAM", 9, 11, 0, v.RENAVAM, "RENAVAM"));
    no->AnexarFilho(Campo(tcxInteiro, "#07", "tara", 1, 6, 1, v.tara, "Tara em KG"));
    no->AnexarFilho(Campo(tcxInteiro, "#08", "capKG", 1, 6, 0, v.capKG, "Capacidade em KG"));
    no->AnexarFilho(Campo(tcxInteiro, "#09", "capM3", 1, 6, 0, v.capM3, "Capacidade em m3"));
    if (!v.prop->CNPJCPF.isEmpty() || !v.prop->RNTRC.isEmpty() || !v.prop->xNome.isEmpty())
        no->AnexarFilho(GerarProp(*v.prop));
    for (const TcondutorCollectionItem* c : *v.condutor) {
        TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("condutor")));
        g->AnexarFilho(Campo(tcxTexto, "#19", "xNome", 2, 60, 1, c->xNome, "Razão social ou Nome"));
        g->AnexarFilho(Campo(tcxTexto, "#20", "CPF", 11, 11, 1, c->CPF, "CPF"));
    }
    Limite("#18", "condutor", v.condutor->Count(), 10);
    no->AnexarFilho(Campo(tcxTexto, "#21", "tpRod", 2, 2, 1, TipoRodadoToStr(v.tpRod), "Tipo de Rodado"));
    no->AnexarFilho(Campo(tcxTexto, "#22", "tpCar", 2, 2, 1, TipoCarroceriaToStr(v.tpCar), "Tipo de Carroceria"));
    no->AnexarFilho(Campo(tcxTexto, "#23", "UF", 2, 2, 0, v.UF, "Código IBGE da UF"));
    if (!v.UF.isEmpty() && !SiglaUFValida(v.UF)) Alerta("#23", "UF", "Sigla da UF", "Conteúdo inválido");
    return no;
}

TMDFeXmlWriter::No TMDFeXmlWriter::GerarProp(const Tprop& prop)
{
    No no = CriarElemento(QStringLiteral("prop"));
    no->AnexarFilho(EscreverCNPJCPF(QStringLiteral("#11"), QStringLiteral("#12"), prop.CNPJCPF));
    no->AnexarFilho(Campo(tcxTexto, "#13", "RNTRC", 8, 8, 1, OnlyNumber(prop.RNTRC), kMDFeModaisRNTRC));
    no->AnexarFilho(Campo(tcxTexto, "#14", "xNome", 2, 60, 1, prop.xNome, "Razão social ou Nome"));
    if (prop.IE.isEmpty())
        no->AnexarFilho(Campo(tcxTexto, "#15", "IE", 0, 14, 1, QString()));
    else if (prop.IE == QStringLiteral("ISENTO"))
        no->AnexarFilho(Campo(tcxTexto, "#15", "IE", 0, 14, 1, prop.IE, "Inscrição Estadual"));
    else
        no->AnexarFilho(Campo(tcxTexto, "#15", "IE", 2, 14, 1, OnlyNumber(prop.IE), "Inscrição Estadual"));
    if (!prop.IE.isEmpty() && OpcoesMDFe().ValidarIE && !IEValida(prop.IE, prop.UF))
        Alerta("#15", "IE", "Inscrição Estadual", "Conteúdo inválido");
    no->AnexarFilho(Campo(tcxTexto, "#16", "UF", 2, 2, 1, prop.UF, "Código IBGE da UF"));
    if (!SiglaUFValida(prop.UF)) Alerta("#16", "UF", "Sigla da UF", "Conteúdo inválido");
    no->AnexarFilho(Campo(tcxTexto, "#17", "tpProp", 1, 1, 1, TpPropToStr(prop.tpProp), "Tipo de Proprietário"));
    return no;
}

TMDFeXmlWriter::Nos TMDFeXmlWriter::GerarVeicReboque()
{
    const TveicReboqueCollection& lista = *MDFe.rodo->veicReboque;
    Nos nos;
    for (const TveicReboqueCollectionItem* r : lista) {
        No no = CriarElemento(QStringLiteral("veicReboque"));
        no->AnexarFilho(Campo(tcxTexto, "#05", "cInt", 1, 10, 0, r->cInt, "Código interno do veículo"));
        no->AnexarFilho(Campo(tcxTexto, "#06", "placa", 1, 7, 1, r->placa, "Placa do Veículo"));
        no->AnexarFilho(Campo(tcxTexto, "#06a", "RENAVAM", 9, 11, 0, r->RENAVAM, "RENAVAM"));
        no->AnexarFilho(Campo(tcxInteiro, "#07", "tara", 1, 6, 1, r->tara, "Tara em KG"));
        no->AnexarFilho(Campo(tcxInteiro, "#08", "capKG", 1, 6, 1, r->capKG, "Capacidade em KG"));
        no->AnexarFilho(Campo(tcxInteiro, "#09", "capM3", 1, 6, 0, r->capM3, "Capacidade em m3"));
        if (!r->prop->CNPJCPF.isEmpty() || !r->prop->RNTRC.isEmpty() || !r->prop->xNome.isEmpty())
            no->AnexarFilho(GerarProp(*r->prop));
        no->AnexarFilho(Campo(tcxTexto, "#22", "tpCar", 2, 2, 1, TipoCarroceriaToStr(r->tpCar), "Tipo de Carroceria"));
        no->AnexarFilho(Campo(tcxTexto, "#23", "UF", 2, 2, 0, r->UF, "Código IBGE da UF"));
        if (!r->UF.isEmpty() && !SiglaUFValida(r->UF)) Alerta("#23", "UF", "Sigla da UF", "Conteúdo inválido");
        nos.push_back(std::move(no));
    }
    Limite("#15", "veicReboque", lista.Count(), 3);
    return nos;
}

// Air ---------------------------------------------------------------------------------------------

TMDFeXmlWriter::No TMDFeXmlWriter::GerarAereo()
{
    const Taereo& a = *MDFe.aereo;
    No no = CriarElemento(QStringLiteral("aereo"));
    no->AnexarFilho(Campo(tcxTexto, "#02", "nac", 1, 4, 1, a.nac, "Marca da Nacionalidade da Aeronave"));
    no->AnexarFilho(Campo(tcxTexto, "#03", "matr", 1, 6, 1, a.matr, "Marca da Matricula da Aeronave"));
    no->AnexarFilho(Campo(tcxTexto, "#04", "nVoo", 5, 9, 1, a.nVoo, "Número do Vôo"));
    no->AnexarFilho(Campo(tcxTexto, "#05", "cAerEmb", 3, 4, 1, a.cAerEmb, "Aeródromo de Embarque"));
    no->AnexarFilho(Campo(tcxTexto, "#06", "cAerDes", 3, 4, 1, a.cAerDes, "Aeródromo de Destino"));
    no->AnexarFilho(Campo(tcxData, "#07", "dVoo", 10, 10, 0, a.dVoo, "Data do Vôo"));
    return no;
}

// Water -------------------------------------------------------------------------------------------

TMDFeXmlWriter::No TMDFeXmlWriter::GerarAquav()
{
    const Taquav& a = *MDFe.aquav;
    No no = CriarElemento(QStringLiteral("aquav"));
    if (!V3())
        no->AnexarFilho(Campo(tcxTexto, "#02", "CNPJAgeNav", 14, 14, 1, a.CNPJAgeNav, "CNPJ da Agência de Navegação"));
    else
        no->AnexarFilho(Campo(tcxTexto, "#03", "irin", 1, 10, 1, a.irin, "Irin do navio sempre deverá ser informado"));
    no->AnexarFilho(Campo(tcxTexto, "#04", "tpEmb", 2, 2, 1, a.tpEmb, "Tipo de Embarcação"));
    no->AnexarFilho(Campo(tcxTexto, "#05", "cEmbar", 1, 10, 1, a.cEmbar, "Código da Embarcação"));
    no->AnexarFilho(Campo(tcxTexto, "#06", "xEmbar", 1, 60, 1, a.xEmbar, "Nome da Embarcação"));
    no->AnexarFilho(Campo(tcxTexto, "#07", "nViag", 1, 10, 1, a.nViag, "Número da Viagem"));
    no->AnexarFilho(Campo(tcxTexto, "#08", "cPrtEmb", 1, 5, 1, a.cPrtEmb, "Código do Porto de Embarque"));
    no->AnexarFilho(Campo(tcxTexto, "#09", "cPrtDest", 1, 5, 1, a.cPrtDest, "Código do Porto de Destino"));
    if (V3()) {
        no->AnexarFilho(Campo(tcxTexto, "#10", "prtTrans", 1, 60, 0, a.prtTrans, "Porto de Transbordo"));
        no->AnexarFilho(Campo(tcxTexto, "#11", "tpNav", 1, 1, 0, TipoNavegacaoToStr(a.tpNav), "Tipo de Navegação"));
    }
    for (const TinfTermCarregCollectionItem* t : *a.infTermCarreg) {
        TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("infTermCarreg")));
        g->AnexarFilho(Campo(tcxTexto, "#13", "cTermCarreg", 1, 8, 1, t->cTermCarreg, "Código do Terminal de Carregamento"));
        g->AnexarFilho(Campo(tcxTexto, "#14", "xTermCarreg", 1, 60, 1, t->xTermCarreg, "Nome do Terminal de Carregamento"));
    }
    Limite("#12", "infTermCarreg", a.infTermCarreg->Count(), 5);
    for (const TinfTermDescarregCollectionItem* t : *a.infTermDescarreg) {
        TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("infTermDescarreg")));
        g->AnexarFilho(Campo(tcxTexto, "#16", "cTermDescarreg", 1, 8, 1, t->cTermDescarreg,
                             "Código do Terminal de Descarregamento"));
        g->AnexarFilho(Campo(tcxTexto, "#17", "xTermDescarreg", 1, 60, 1, t->xTermDescarreg,
                             "Nome do Terminal de Descarregamento"));
    }
    Limite("#15", "infTermDescarreg", a.infTermDescarreg->Count(), 5);
    for (const TinfEmbCombCollectionItem* e : *a.infEmbComb) {
        TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("infEmbComb")));
        g->AnexarFilho(Campo(tcxTexto, "#18", "cEmbComb", 1, 10, 1, e->cEmbComb, "Código da Embarcação do comboio"));
        if (V3()) g->AnexarFilho(Campo(tcxTexto, "#19", "xBalsa", 1, 60, 1, e->xBalsa, "Identificador da Balsa"));
    }
    Limite("#18", "infEmbComb", a.infEmbComb->Count(), 30);
    for (const TinfUnidCargaVaziaCollectionItem* u : *a.infUnidCargaVazia) {
        TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("infUnidCargaVazia")));
        g->AnexarFilho(Campo(tcxTexto, "#21", "idUnidCargaVazia", 1, 20, 1, u->idUnidCargaVazia,
                             "Identificação da Unidade de Carga"));
        g->AnexarFilho(Campo(tcxTexto, "#22", "tpUnidCargaVazia", 1, 1, 1, UnidCargaToStr(u->tpUnidCargaVazia),
                             "Tipo de Unidade de Carga"));
    }
    Limite("#20", "infUnidCargaVazia", a.infUnidCargaVazia->Count(), 990);
    if (V3()) {
        for (const TinfUnidTranspVaziaCollectionItem* u : *a.infUnidTranspVazia) {
            TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("infUnidTranspVazia")));
            g->AnexarFilho(Campo(tcxTexto, "#24", "idUnidTranspVazia", 1, 20, 1, u->idUnidTranspVazia,
                                 "Identificação da Unidade de Transporte"));
            g->AnexarFilho(Campo(tcxTexto, "#25", "tpUnidTranspVazia", 1, 1, 1, UnidTranspToStr(u->tpUnidTranspVazia),
                                 "Tipo de Unidade de Transporte"));
        }
        Limite("#23", "infUnidTranspVazia", a.infUnidTranspVazia->Count(), 990);
    }
    no->AnexarFilho(Campo(tcxTexto, "#11", "MMSI", 1, 9, 0, a.MMSI, "Maritime Mobile Service Identify"));
    return no;
}

// Rail --------------------------------------------------------------------------------------------

TMDFeXmlWriter::No TMDFeXmlWriter::GerarFerrov()
{
    const Tferrov& f = *MDFe.ferrov;
    No no = CriarElemento(QStringLiteral("ferrov"));
    TDODaXmlNode* trem = no->AnexarFilho(CriarElemento(QStringLiteral("trem")));
    trem->AnexarFilho(Campo(tcxTexto, "#03", "xPref", 14, 14, 1, f.xPref, "Prefixo do Trem"));
    // A zero release moment is left out in both layouts (an offset after the zero date would be no
    // date the schema accepts).
    const bool comTrem = f.dhTrem.isValid() && f.dhTrem.date() > QDate(1899, 12, 30);
    if (V3()) {
        if (comTrem)
            trem->AnexarFilho(Campo(tcxTexto, "#04", "dhTrem", 25, 25, 0, DataHoraComFuso(f.dhTrem),
                                    "Data e Hora de liberação do Trem na origem"));
    } else {
        trem->AnexarFilho(Campo(tcxDataHora, "#04", "dhTrem", 19, 19, 0, f.dhTrem,
                                "Data e Hora de liberação do Trem na origem"));
    }
    trem->AnexarFilho(Campo(tcxTexto, "#05", "xOri", 1, 3, 1, f.xOri, "Origem do Trem"));
    trem->AnexarFilho(Campo(tcxTexto, "#06", "xDest", 1, 3, 1, f.xDest, "Destino do Trem"));
    trem->AnexarFilho(Campo(tcxInteiro, "#07", "qVag", 1, 3, 1, f.qVag, "Quantidade de vagões carregados"));
    const bool pesos = MDFe.infMDFe->versao >= 3;
    for (const TvagCollectionItem* v : *f.vag) {
        TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("vag")));
        if (pesos) {
            g->AnexarFilho(Campo(tcxDecimal3, "#09", "pesoBC", 1, 7, 1, v->pesoBC, "****"));
            g->AnexarFilho(Campo(tcxDecimal3, "#10", "pesoR", 1, 7, 1, v->pesoR, "****"));
            g->AnexarFilho(Campo(tcxTexto, "#11", "tpVag", 1, 3, 0, v->tpVag, "****"));
        }
        g->AnexarFilho(Campo(tcxTexto, "#12", "serie", 3, 3, 1, v->serie, "Número de série"));
        g->AnexarFilho(Campo(tcxInteiro, "#13", "nVag", 1, 8, 1, v->nVag, "Número de Identificação do vagão"));
        g->AnexarFilho(Campo(tcxInteiro, "#14", "nSeq", 1, 3, 0, v->nSeq, "Sequência do vagão na composição"));
        g->AnexarFilho(Campo(tcxDecimal3, "#15", "TU", 1, 7, 1, v->TU, "Tonelada Útil"));
    }
    Limite("#08", "vag", f.vag->Count(), 990);
    return no;
}

} // namespace doda::mdfe
