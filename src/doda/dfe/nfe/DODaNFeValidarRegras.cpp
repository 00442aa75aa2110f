#include "doda/dfe/nfe/DODaNFeValidarRegras.h"

#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFeValidarRegrasUtil.h"

#include <QTime>

#include <array>

namespace doda {

using namespace validarregras;

namespace {

constexpr qint64 kMsDia = 86400000;

// "hh:nn:ss:zzz" of a time of day in milliseconds.
void FormatarHora(QString& destino, qint64 ms)
{
    ms %= kMsDia;
    if (ms < 0)
        ms += kMsDia;
    const int h = int(ms / 3600000), n = int(ms / 60000 % 60), s = int(ms / 1000 % 60), z = int(ms % 1000);
    const std::array<char16_t, 12> t{char16_t(u'0' + h / 10), char16_t(u'0' + h % 10), u':',
                                     char16_t(u'0' + n / 10), char16_t(u'0' + n % 10), u':',
                                     char16_t(u'0' + s / 10), char16_t(u'0' + s % 10), u':',
                                     char16_t(u'0' + z / 100), char16_t(u'0' + z / 10 % 10),
                                     char16_t(u'0' + z % 10)};
    destino.append(QStringView(t.data(), qsizetype(t.size())));
}

bool TemReferenciada(const TNFe& nfe) { return nfe.ide->NFref->Count() > 0; }

using TE = TDODaTipoEmissao;
bool TipoEmissaoEm(TE t, std::initializer_list<TE> lista)
{
    for (TE e : lista)
        if (t == e)
            return true;
    return false;
}

// The numeric codes the authority refuses for an 8-digit cNF (1234567 is 01234567).
constexpr std::array<int, 20> kCodigosNumericosProibidos{
    0,        11111111, 22222222, 33333333, 44444444, 55555555, 66666666, 77777777, 88888888, 99999999,
    12345678, 23456789, 34567890, 45678901, 56789012, 67890123, 78901234, 89012345, 90123456, 1234567};

// States that refuse NFC-e home delivery (none yet: the list holds a placeholder).
constexpr std::array<const char16_t*, 1> kUFsSemEntregaDomicilio{u"XX"};

} // namespace

TNFeValidarRegras::TNFeValidarRegras(const TNFe& nfe) : NFe(nfe) {}

void TNFeValidarRegras::GravaLog(QStringView texto)
{
    FormatarHora(Log, FInicioMs + FRelogio.elapsed());
    Log.append(u" - ");
    Log.append(texto);
    Log.append(u'\n');
}

void TNFeValidarRegras::GravaLog(QStringView texto, QStringView sufixo)
{
    FormatarHora(Log, FInicioMs + FRelogio.elapsed());
    Log.append(u" - ");
    Log.append(texto);
    Log.append(sufixo);
    Log.append(u'\n');
}

void TNFeValidarRegras::AdicionaErro(QStringView texto)
{
    Erros.append(texto);
    Erros.append(u'\n');
}

void TNFeValidarRegras::AdicionaErro(QStringView texto, QStringView sufixo)
{
    Erros.append(texto);
    Erros.append(sufixo);
    Erros.append(u'\n');
}

bool TNFeValidarRegras::Validar(const QDateTime& DataHora)
{
    FInicioMs = QTime::currentTime().msecsSinceStartOfDay();
    FRelogio.start();
    DataHoraRecebimento = DataHora;
    GravaLog(u"Inicio da Validação");
    Erros.clear();

    ValidarComuns();
    if (NFe.ide->mod == 55)
        ValidarNFe();
    else if (NFe.ide->mod == 65)
        ValidarNFCe();
    ValidarDocumentoEParticipantes();
    ValidarItensTotaisEPagamentos();

    const bool ok = Erros.isEmpty();
    if (!ok)
        Erros.prepend(QStringLiteral("Erro(s) nas Regras de negócios da NF-e: ") + QString::number(NFe.ide->nNF) + u'\n');

    // The time since the reception moment, as a time of day.
    qint64 decorrido = DataHora.isValid() ? DataHora.msecsTo(QDateTime::currentDateTime()) : 0;
    if (decorrido < 0)
        decorrido = -decorrido;
    Log.append(u"Fim da Validação. Tempo: ");
    FormatarHora(Log, decorrido);
    Log.append(u"\nErros:");
    Log.append(Erros);
    return ok;
}

// Every model ------------------------------------------------------------------------------------
void TNFeValidarRegras::ValidarComuns()
{
    const TIde& ide = *NFe.ide;
    const QDateTime& x = DataHoraRecebimento;

    GravaLog(u"Validar 226-UF");
    if (QString::number(NFe.emit->enderEmit->cMun).left(2) != QString::number(CodigoUFAutorizadora))
        AdicionaErro(u"226-Rejeição: Código da UF do Emitente diverge da UF autorizadora");

    GravaLog(u"Validar: 228-Data Emissão");
    if (Dias(x, ide.dEmi) > 30)
        AdicionaErro(u"228-Rejeição: Data de Emissão muito atrasada");

    GravaLog(u"Validar 512-Chave de acesso");

    GravaLog(u"Validar: 701-versão");
    if (NFe.infNFe->versao < 3.10)
        AdicionaErro(u"701-Rejeição: Versão inválida");

    GravaLog(u"Validar: 703-Data hora");
    if (Ms(x) + 5 * 60000 < Ms(ide.dEmi))
        AdicionaErro(u"703-Rejeição: Data-Hora de Emissão posterior ao horário de recebimento");

    GravaLog(u"Validar: 897-Código do documento: ", QString::number(ide.nNF));
    bool proibido = ide.cNF == ide.nNF;
    for (int c : kCodigosNumericosProibidos)
        proibido = proibido || ide.cNF == c;
    if (proibido)
        AdicionaErro(u"897-Rejeição: Código numérico em formato inválido ");
}

// NF-e (model 55) --------------------------------------------------------------------------------
void TNFeValidarRegras::ValidarNFe()
{
    const TIde& ide = *NFe.ide;
    const QDateTime& x = DataHoraRecebimento;
    const TEmit& emit = *NFe.emit;
    const TDest& dest = *NFe.dest;
    const int nRef = ide.NFref->Count();
    const bool v400 = NFe.infNFe->versao >= 4.0;

    bool itemReferencia = false;
    for (const TDetCollectionItem* det : *NFe.det)
        itemReferencia = itemReferencia || !Vazio(det->DFeReferenciado->chaveAcesso);
    if (!itemReferencia) {
        GravaLog(u"Validar: 321-NFe devolução sem referenciada");
        if (ide.finNFe == TdfeFinalidadeNFe::fnDevolucao && nRef == 0)
            AdicionaErro(u"321-Rejeição: NF-e devolução não possui NF referenciada");
    }

    GravaLog(u"Validar: 504-Saida > 30");
    if (Definida(ide.dSaiEnt) && Dias(ide.dSaiEnt, x) > 30)
        AdicionaErro(u"504-Rejeição: Data de Entrada/Saída posterior ao permitido");

    GravaLog(u"Validar: 505-Saida < 30");
    if (Definida(ide.dSaiEnt) && Dias(x, ide.dSaiEnt) > 30)
        AdicionaErro(u"505-Rejeição: Data de Entrada/Saída anterior ao permitido");

    GravaLog(u"Validar: 506-Saida < Emissao");
    if (Definida(ide.dSaiEnt) && Ms(ide.dSaiEnt) < Ms(ide.dEmi))
        AdicionaErro(u"506-Rejeição: Data de Saída menor que a Data de Emissão");

    GravaLog(u"Validar: 710-Formato DANFE");
    if (ide.tpImp == TDODaTipoImpressao::tiNFCe || ide.tpImp == TDODaTipoImpressao::tiMsgEletronica)
        AdicionaErro(u"710-Rejeição: NF-e com formato de DANFE inválido");

    GravaLog(u"Validar: 711-NFe off-line");
    if (ide.tpEmis == TE::teOffLine && ide.tpImp != TDODaTipoImpressao::tiSimplificadoTipo2)
        AdicionaErro(u"711-Rejeição: NF-e com contingência off-line em operação não permitida");

    const bool complementar = ide.finNFe == TdfeFinalidadeNFe::fnComplementar;
    GravaLog(u"Validar: 254-NFe complementar sem referenciada");
    if (complementar && nRef == 0)
        AdicionaErro(u"254-Rejeição: NF-e complementar não possui NF referenciada");

    GravaLog(u"Validar: 255-NFe complementar e muitas referenciada");
    if (complementar && nRef > 1)
        AdicionaErro(u"255-Rejeição: NF-e complementar possui mais de uma NF referenciada");

    GravaLog(u"Validar: 269-CNPJ Emitente NFe complementar");
    if (complementar && nRef == 1) {
        const TNFrefCollectionItem& ref = *(*ide.NFref)[0];
        const bool difereNF = !Vazio(ref.refNF->CNPJ) && !IgualSemCaixa(ref.refNF->CNPJ, emit.CNPJCPF);
        const bool difereNFP = !Vazio(ref.refNFP->CNPJCPF) && !IgualSemCaixa(ref.refNFP->CNPJCPF, emit.CNPJCPF);
        if (difereNF || difereNFP)
            AdicionaErro(u"269-Rejeição: CNPJ Emitente da NF Complementar difere do CNPJ da NF Referenciada");
    }

    GravaLog(u"Validar: 678-UF NFe referenciada e complementar");
    if (complementar && nRef == 1) {
        const TNFrefCollectionItem& ref = *(*ide.NFref)[0];
        const int uf = CodigoDaUF(emit.enderEmit->UF);
        if ((ref.refNF->nNF > 0 && ref.refNF->cUF != uf) || (ref.refNFP->nNF > 0 && ref.refNFP->cUF != uf))
            AdicionaErro(u"678-Rejeição: NF referenciada com UF diferente da NF-e complementar");
    }

    GravaLog(u"Validar: 794-NFe e domicício NFCe");
    if (ide.indPres == TdfePresencaComprador::pcEntregaDomicilio && ide.tpImp != TDODaTipoImpressao::tiSimplificadoTipo2)
        AdicionaErro(u"794-Rejeição: NF-e com indicativo de NFC-e com entrega a domicílio");

    const QString docDest = Digitos(dest.CNPJCPF);
    GravaLog(u"Validar: 237-CPF destinatário ");
    if (!docDest.isEmpty() && docDest.size() <= 11 && !CPFValido(docDest))
        AdicionaErro(u"237-Rejeição: CPF do destinatário inválido");

    GravaLog(u"Validar: 721-Op.Interstadual sem CPF/CNPJ");
    if (ide.idDest == TdfeDestinoOperacao::doInterestadual && Vazio(dest.CNPJCPF))
        AdicionaErro(u"721-Rejeição: Operação interestadual deve informar CNPJ ou CPF");

    GravaLog(u"Validar: 723-Op.interna com idEstrangeiro");
    if (ide.idDest == TdfeDestinoOperacao::doInterna && !Vazio(dest.idEstrangeiro)
        && ide.indFinal != TdfeConsumidorFinal::cfConsumidorFinal)
        AdicionaErro(u"723-Rejeição: Operação interna com idEstrangeiro informado deve ser para consumidor final");

    GravaLog(u"Validar: 724-Nome destinatário");
    if (Vazio(dest.xNome))
        AdicionaErro(u"724-Rejeição: NF-e sem o nome do destinatário");

    GravaLog(u"Validar: 726-Sem Endereço destinatário");
    if (Vazio(dest.enderDest->xLgr))
        AdicionaErro(u"726-Rejeição: NF-e sem a informação de endereço do destinatário");

    GravaLog(u"Validar: 509-EX e município");
    if (EhEX(dest.enderDest->UF) && dest.enderDest->cMun != 9999999)
        AdicionaErro(u"509-Rejeição: Informado código de município diferente de \"9999999\" para operação com o exterior");

    GravaLog(u"Validar: 727-Op exterior e UF");
    if (ide.idDest == TdfeDestinoOperacao::doExterior && !EhEX(dest.enderDest->UF))
        AdicionaErro(u"727-Rejeição: Operação com Exterior e UF diferente de EX");

    GravaLog(u"Validar: 771-Op.Interstadual e UF EX");
    if (ide.idDest == TdfeDestinoOperacao::doInterestadual && EhEX(dest.enderDest->UF))
        AdicionaErro(u"771-Rejeição: Operação Interestadual e UF de destino com EX");

    GravaLog(u"Validar: 773-Op.Interna e UF diferente");
    if (ide.idDest == TdfeDestinoOperacao::doInterna && !IgualSemCaixa(dest.enderDest->UF, emit.enderEmit->UF)
        && ide.indPres != TdfePresencaComprador::pcPresencial)
        AdicionaErro(u"773-Rejeição: Operação Interna e UF de destino difere da UF do emitente - não presencial");

    GravaLog(u"Validar: 790-Op.Exterior e Destinatário ICMS");
    if (ide.idDest == TdfeDestinoOperacao::doExterior && dest.indIEDest != TindIEDest::inNaoContribuinte)
        AdicionaErro(u"790-Rejeição: Operação com Exterior para destinatário Contribuinte de ICMS");

    if (v400) {
        GravaLog(u"Validar: 769-NFe >= 4.0 sem formas pagamento");
        if (NFe.pag->Count() == 0)
            AdicionaErro(u"769-Rejeição: NF-e deve possuir o grupo de Formas de Pagamento");
    } else {
        GravaLog(u"Validar: 768-NFe < 4.0 com formas de pagamento");
        if (NFe.pag->Count() > 0)
            AdicionaErro(u"768-Rejeição: NF-e não deve possuir o grupo de Formas de Pagamento");
    }

    if (v400) {
        GravaLog(u"Validar: 864-Operação presencial, fora do estabelecimento e não informada campos refNFe");
        if (ide.indPres == TdfePresencaComprador::pcPresencialForaEstabelecimento && nRef == 0)
            AdicionaErro(u"864-Rejeição: NF-e com indicativo de Operação presencial, fora do estabelecimento e não informada NF referenciada");

        GravaLog(u"Validar: 868-Se operação interestadual(idDest=2), não informar os Grupos Veiculo Transporte (id:X18; veicTransp) e Grupo Reboque (id: X22)");
        const TveicTransp& veic = *NFe.transp->veicTransp;
        if (ide.idDest == TdfeDestinoOperacao::doInterestadual
            && (!Vazio(veic.placa) || !Vazio(veic.UF) || !Vazio(veic.RNTC) || NFe.transp->reboque->Count() > 0))
            AdicionaErro(u"868-Rejeição: Grupos Veiculo Transporte e Reboque não devem ser informados");
    }

    if (!v400 || (ide.finNFe != TdfeFinalidadeNFe::fnNormal && !complementar))
        return;

    const TFat& fat = *NFe.cobr->fat;
    GravaLog(u"Validar: 895-Valor do Desconto (vDesc, id:Y05) maior que o Valor Original da Fatura (vOrig, id:Y04)");
    if (fat.vDesc > fat.vOrig && Difere(fat.vDesc, fat.vOrig))
        AdicionaErro(u"895-Rejeição: Valor do Desconto da Fatura maior que Valor Original da Fatura");

    const Currency liquido = Subtrai(fat.vOrig, fat.vDesc);
    GravaLog(u"Validar: 902-Valor Líquido da Fatura (vLiq, id:Y06) difere do Valor Original da Fatura (vOrig; id:Y04) – Valor do Desconto (vDesc, id:Y05)");
    if (Difere(liquido, fat.vLiq))
        AdicionaErro(u"902-Rejeição: Valor Liquido da Fatura difere do Valor Original menos o Valor do Desconto");

    Currency somaDup;
    qint64 vencimentoAnterior = Dia(ide.dEmi);
    const qint64 diaEmissao = Dia(ide.dEmi);
    for (const TDupCollectionItem* dup : *NFe.cobr->dup) {
        GravaLog(u"Validar: 857-Se informado o Grupo Parcelas de cobrança (tag:dup, Id:Y07), Número da parcela (nDup, id:Y08) não informado ou inválido.");
        if (Vazio(dup->nDup))
            AdicionaErro(u"857-Rejeição: Número da parcela inválido ou não informado");

        GravaLog(u"Validar: 894-Se informado o grupo de Parcelas de cobrança (tag:dup, Id:Y07) e Data de vencimento (dVenc, id:Y09) não informada ou menor que a Data de Emissão (id:B09)");
        const qint64 vencimento = dup->dVenc.isValid() ? Dia(dup->dVenc) : std::numeric_limits<qint64>::min();
        if (vencimento < diaEmissao)
            AdicionaErro(u"894-Rejeição: Data de vencimento da parcela não informada ou menor que Data de Emissão");

        GravaLog(u"Validar: 867-Se informado o grupo de Parcelas de cobrança (tag:dup, Id:Y07) e Data de vencimento (dVenc, id:Y09) não informada ou menor que a Data de vencimento da parcela anterior (dVenc, id:Y09)");
        if (vencimento < vencimentoAnterior)
            AdicionaErro(u"867-Rejeição: Data de vencimento da parcela não informada ou menor que a Data de vencimento da parcela anterior");
        vencimentoAnterior = vencimento;
        somaDup = Soma(somaDup, dup->vDup);
    }

    GravaLog(u"Validar: 851-Se informado o grupo de Parcelas de cobrança (tag:dup, Id:Y07) e a soma do valor das parcelas (vDup, id: Y10) difere do Valor Líquido da Fatura (vLiq, id:Y06).");
    if (NFe.cobr->dup->Count() > 0
        && ((Positivo(fat.vLiq) && Menor(somaDup, fat.vLiq)) || Menor(somaDup, liquido)))
        AdicionaErro(u"851-Rejeição: Soma do valor das parcelas difere do Valor Líquido da Fatura");
}

// NFC-e (model 65) -------------------------------------------------------------------------------
void TNFeValidarRegras::ValidarNFCe()
{
    const TIde& ide = *NFe.ide;
    const TDest& dest = *NFe.dest;
    const TTransp& transp = *NFe.transp;
    const bool entrega = ide.indPres == TdfePresencaComprador::pcEntregaDomicilio;

    GravaLog(u"Validar: 789-NFCe e destinatário");
    if (dest.indIEDest != TindIEDest::inNaoContribuinte)
        AdicionaErro(u"789-Rejeição: NFC-e para destinatário contribuinte de ICMS");

    GravaLog(u"Validar: 704-NFCe Data atrasada");
    if (Ms(ide.dEmi) < Ms(DataHoraRecebimento) - 10 * 60000
        && TipoEmissaoEm(ide.tpEmis, {TE::teNormal, TE::teSCAN, TE::teSVCAN, TE::teSVCRS}))
        AdicionaErro(u"704-Rejeição: NFC-e com Data-Hora de emissão atrasada");

    GravaLog(u"Validar: 705-NFCe Data de entrada/saida");
    if (Definida(ide.dSaiEnt))
        AdicionaErro(u"705-Rejeição: NFC-e com data de entrada/saída");

    GravaLog(u"Validar: 706-NFCe operação entrada");
    if (ide.tpNF == TTipoNFe::tnEntrada)
        AdicionaErro(u"706-Rejeição: NFC-e para operação de entrada");

    GravaLog(u"Validar: 707-NFCe operação interestadual");
    if (ide.idDest != TdfeDestinoOperacao::doInterna)
        AdicionaErro(u"707-NFC-e para operação interestadual ou com o exterior");

    GravaLog(u"Validar: 709-NFCe formato DANFE");
    if (ide.tpImp != TDODaTipoImpressao::tiNFCe && ide.tpImp != TDODaTipoImpressao::tiMsgEletronica)
        AdicionaErro(u"709-Rejeição: NFC-e com formato de DANFE inválido");

    GravaLog(u"Validar: 782-NFCe e SCAN");
    if (ide.tpEmis == TE::teSCAN)
        AdicionaErro(u"782-Rejeição: NFC-e não é autorizada pelo SCAN");

    GravaLog(u"Validar: 783-NFCe e SVC");
    if (ide.tpEmis == TE::teSVCAN || ide.tpEmis == TE::teSVCRS)
        AdicionaErro(u"783-Rejeição: NFC-e não é autorizada pela SVC");

    GravaLog(u"Validar: 715-NFCe finalidade");
    if (ide.finNFe != TdfeFinalidadeNFe::fnNormal)
        AdicionaErro(u"715-Rejeição: Rejeição: NFC-e com finalidade inválida");

    GravaLog(u"Validar: 716-NFCe operação");
    if (ide.indFinal == TdfeConsumidorFinal::cfNao)
        AdicionaErro(u"716-Rejeição: NFC-e em operação não destinada a consumidor final");

    GravaLog(u"Validar: 717-NFCe entrega");
    if (ide.indPres != TdfePresencaComprador::pcPresencial && !entrega)
        AdicionaErro(u"717-Rejeição: NFC-e em operação não presencial");

    GravaLog(u"Validar: 785-NFCe entrega e UF");
    if (entrega) {
        bool recusa = false;
        for (const char16_t* uf : kUFsSemEntregaDomicilio)
            recusa = recusa || IgualSemCaixa(NFe.emit->enderEmit->UF, QStringView(uf));
        if (recusa)
            AdicionaErro(u"785-Rejeição: NFC-e com entrega a domicílio não permitida pela UF");
    }

    GravaLog(u"Validar: 708-NFCe referenciada");
    if (TemReferenciada(NFe))
        AdicionaErro(u"708-Rejeição: NFC-e não pode referenciar documento fiscal");

    GravaLog(u"Validar: 718-NFCe e IE de ST");
    if (!Vazio(NFe.emit->IEST))
        AdicionaErro(u"718-Rejeição: NFC-e não deve informar IE de Substituto Tributário");

    GravaLog(u"Validar: 787-NFCe entrega e Identificação");
    if (entrega && Vazio(NFe.entrega->xLgr) && Vazio(dest.enderDest->xLgr))
        AdicionaErro(u"787-Rejeição: NFC-e de entrega a domicílio sem a identificação do destinatário");

    GravaLog(u"Validar: 729-NFCe IE destinatário");
    if (!Vazio(dest.IE))
        AdicionaErro(u"729-Rejeição: NFC-e com informação da IE do destinatário");

    GravaLog(u"Validar: 730-NFCe e SUFRAMA");
    if (!Vazio(dest.ISUF))
        AdicionaErro(u"730-Rejeição: NFC-e com Inscrição Suframa");

    GravaLog(u"Validar: 753-NFCe e Frete");
    if (transp.modFrete != TdfeModalidadeFrete::mfSemFrete && !entrega)
        AdicionaErro(u"753-Rejeição: NFC-e com Frete");

    const TTransporta& t = *transp.transporta;
    GravaLog(u"Validar: 754-NFCe e dados Transporte");
    if (!entrega
        && (!Vazio(t.CNPJCPF) || !Vazio(t.xNome) || !Vazio(t.IE) || !Vazio(t.xEnder) || !Vazio(t.xMun) || !Vazio(t.UF)))
        AdicionaErro(u"754-Rejeição: NFC-e com dados do Transportador");

    GravaLog(u"Validar: 786-NFCe entrega domicilio e dados Transporte");
    if (entrega && (Vazio(t.CNPJCPF) || Vazio(t.xNome)))
        AdicionaErro(u"786-Rejeição: NFC-e de entrega a domicílio sem dados do Transportador");

    const TretTransp& ret = *transp.retTransp;
    GravaLog(u"Validar: 755-NFCe retenção ICMS Transporte");
    if (Positivo(ret.vServ) || Positivo(ret.vBCRet) || Positivo(ret.pICMSRet) || Positivo(ret.vICMSRet)
        || ret.cMunFG > 0 || !Vazio(ret.CFOP))
        AdicionaErro(u"755-Rejeição: NFC-e com dados de Retenção do ICMS no Transporte");

    const TveicTransp& veic = *transp.veicTransp;
    GravaLog(u"Validar: 756-NFCe dados veiculo Transporte");
    if (!Vazio(veic.placa) || !Vazio(veic.UF) || !Vazio(veic.RNTC))
        AdicionaErro(u"756-Rejeição: NFC-e com dados do veículo de Transporte");

    GravaLog(u"Validar: 757-NFCe dados reboque Transporte");
    if (transp.reboque->Count() > 0)
        AdicionaErro(u"757-Rejeição: NFC-e com dados de Reboque do veículo de Transporte");

    GravaLog(u"Validar: 758-NFCe dados vagão Transporte");
    if (!Vazio(transp.vagao))
        AdicionaErro(u"758-Rejeição: NFC-e com dados do Vagão de Transporte");

    GravaLog(u"Validar: 759-NFCe dados Balsa Transporte");
    if (!Vazio(transp.balsa))
        AdicionaErro(u"759-Rejeição: NFC-e com dados da Balsa de Transporte");

    const TFat& fat = *NFe.cobr->fat;
    GravaLog(u"Validar: 760-NFCe entrega dados cobrança");
    if (!Vazio(fat.nFat) || Positivo(fat.vOrig) || Positivo(fat.vDesc) || Positivo(fat.vLiq) || NFe.cobr->dup->Count() > 0)
        AdicionaErro(u"760-Rejeição: NFC-e com dados de cobrança (Fatura, Duplicata)");

    GravaLog(u"Validar: 769-NFCe formas pagamento");
    if (NFe.pag->Count() == 0)
        AdicionaErro(u"769-Rejeição: NFC-e deve possuir o grupo de Formas de Pagamento");

    const TCompra& compra = *NFe.compra;
    GravaLog(u"Validar: 762-NFCe dados de compra");
    if (!QString(TrimCtrl(compra.xNEmp) + TrimCtrl(compra.xPed) + TrimCtrl(compra.xCont)).isEmpty())
        AdicionaErro(u"762-Rejeição: NFC-e com dados de compras (Empenho, Pedido, Contrato)");

    const Tcana& cana = *NFe.cana;
    GravaLog(u"Validar: 763-NFCe dados cana");
    if (!Vazio(cana.safra) || !Vazio(cana.ref) || cana.forDia->Count() > 0 || cana.deduc->Count() > 0)
        AdicionaErro(u"763-Rejeição: NFC-e com dados de aquisição de Cana");
}

// Document and parties (every model) -------------------------------------------------------------
void TNFeValidarRegras::ValidarDocumentoEParticipantes()
{
    const TIde& ide = *NFe.ide;
    const QDateTime& x = DataHoraRecebimento;
    const TEmit& emit = *NFe.emit;
    const int ufEmit = CodigoDaUF(emit.enderEmit->UF);

    GravaLog(u"Validar: 253-Digito Chave");
    if (!ChaveAcessoValida(NFe.infNFe->Id))
        AdicionaErro(u"253-Rejeição: Digito Verificador da chave de acesso composta inválida");

    GravaLog(u"Validar: 270-Digito Municipio Fato Gerador");
    if (!CodigoMunicipioValido(ide.cMunFG))
        AdicionaErro(u"270-Rejeição: Código Município do Fato Gerador: dígito inválido");

    GravaLog(u"Validar: 271-Municipio Fato Gerador diferente");
    if (ufEmit != PrefixoUF(ide.cMunFG))
        AdicionaErro(u"271-Rejeição: Código Município do Fato Gerador: difere da UF do emitente");

    GravaLog(u"Validar: 570-Tipo de Emissão SCAN/SVC");
    if (TipoEmissaoEm(ide.tpEmis, {TE::teSCAN, TE::teSVCAN, TE::teSVCRS}) && CodigoEmissao == 1)
        AdicionaErro(u"570-Rejeição: Tipo de Emissão 3, 6 ou 7 só é válido nas contingências SCAN/SVC");

    GravaLog(u"Validar: 713-Tipo de Emissão SCAN/SVCRS");
    if ((CodigoEmissao == 6 || CodigoEmissao == 7) && !TipoEmissaoEm(ide.tpEmis, {TE::teSVCAN, TE::teSVCRS}))
        AdicionaErro(u"713-Rejeição: Tipo de Emissão diferente de 6 ou 7 para contingência da SVC acessada");

    GravaLog(u"Validar: 252-Ambiente");
    if (ide.tpAmb != AmbienteWebService)
        AdicionaErro(u"252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente da NF-e difere do ambiente do Web Service)");

    GravaLog(u"Validar: 370-Tipo de Emissão");
    if ((ide.procEmi == TDODaProcessoEmissao::peAvulsaFisco || ide.procEmi == TDODaProcessoEmissao::peAvulsaContribuinte)
        && ide.tpEmis != TE::teNormal)
        AdicionaErro(u"370-Rejeição: Nota Fiscal Avulsa com tipo de emissão inválido");

    GravaLog(u"Validar: 556-Justificativa Entrada");
    if (ide.tpEmis == TE::teNormal && (!Vazio(ide.xJust) || Definida(ide.dhCont)))
        AdicionaErro(u"556-Justificativa de entrada em contingência não deve ser informada para tipo de emissão normal");

    GravaLog(u"Validar: 557-Justificativa Entrada");
    if (TipoEmissaoEm(ide.tpEmis, {TE::teContingencia, TE::teFSDA, TE::teOffLine}) && Vazio(ide.xJust))
        AdicionaErro(u"557-A Justificativa de entrada em contingência deve ser informada");

    GravaLog(u"Validar: 558-Data de Entrada");
    if (Dia(ide.dhCont) > Dia(x))
        AdicionaErro(u"558-Rejeição: Data de entrada em contingência posterior a data de recebimento");

    GravaLog(u"Validar: 569-Data Entrada contingência");
    if (Definida(ide.dhCont) && Dias(x, ide.dhCont) > 30)
        AdicionaErro(u"569-Rejeição: Data de entrada em contingência muito atrasada");

    GravaLog(u"Validar: 207-CNPJ emitente");
    if (!CNPJouCPFValido(emit.CNPJCPF))
        AdicionaErro(u"207-Rejeição: CNPJ do emitente inválido");

    GravaLog(u"Validar: 272-Código Município");
    if (!CodigoMunicipioValido(emit.enderEmit->cMun))
        AdicionaErro(u"272-Rejeição: Código Município do Emitente: dígito inválido");

    GravaLog(u"Validar: 273-Código Município difere da UF");
    if (ufEmit != PrefixoUF(emit.enderEmit->cMun))
        AdicionaErro(u"273-Rejeição: Código Município do Emitente: difere da UF do emitente");

    GravaLog(u"Validar: 229-IE não informada");
    if (Vazio(emit.IE))
        AdicionaErro(u"229-Rejeição: IE do emitente não informada");

    GravaLog(u"Validar: 209-IE inválida");
    if (!IEValida(emit.IE, emit.enderEmit->UF))
        AdicionaErro(u"209-Rejeição: IE do emitente inválida ");

    const QString docDest = Digitos(NFe.dest->CNPJCPF);
    GravaLog(u"Validar: 208-CNPJ destinatário");
    if (docDest.size() > 13 && !CNPJValido(docDest))
        AdicionaErro(u"208-Rejeição: CNPJ do destinatário inválido");

    // Pick-up and delivery places: the municipality must be 9999999 abroad, valid and in the place's state.
    const auto prefixoEsperado = [](const QString& uf) { return EhEX(uf) ? 99 : CodigoDaUF(uf); };
    const TRetirada& retirada = *NFe.retirada;
    GravaLog(u"Validar: 513-EX");
    if (EhEX(retirada.UF) && retirada.cMun != 9999999)
        AdicionaErro(u"513-Rejeição: Código Município do Local de Retirada deve ser 9999999 para UF retirada = \"EX\"");

    GravaLog(u"Validar: 276-Cod Município Retirada inválido");
    if (!EhEX(retirada.UF) && !Vazio(retirada.xMun) && !CodigoMunicipioValido(retirada.cMun))
        AdicionaErro(u"276-Rejeição: Código Município do Local de Retirada: dígito inválido");

    GravaLog(u"Validar: 277-Cod Município Retirada diferente UF");
    if (!Vazio(retirada.UF) && retirada.cMun > 0 && PrefixoUF(retirada.cMun) != prefixoEsperado(retirada.UF))
        AdicionaErro(u"277-Rejeição: Código Município do Local de Retirada: difere da UF do Local de Retirada");

    const TEntrega& entrega = *NFe.entrega;
    GravaLog(u"Validar: 515-Cod Município Entrega EX");
    if (QStringView(entrega.UF) == QStringView(u"EX") && entrega.cMun != 9999999)
        AdicionaErro(u"515-Rejeição: Código Município do Local de Entrega deve ser 9999999 para UF entrega = \"EX\"");

    GravaLog(u"Validar: 278-Cod Município Entrega inválido");
    if (!EhEX(entrega.UF) && !Vazio(entrega.xMun) && !CodigoMunicipioValido(entrega.cMun))
        AdicionaErro(u"278-Rejeição: Código Município do Local de Entrega: dígito inválido");

    GravaLog(u"Validar: 279-Cod Município Entrega diferente UF");
    if (!Vazio(entrega.UF) && entrega.cMun > 0 && PrefixoUF(entrega.cMun) != prefixoEsperado(entrega.UF))
        AdicionaErro(u"279-Rejeição: Código Município do Local de Entrega: difere da UF do Local de Entrega");

    const TTransporta& transporta = *NFe.transp->transporta;
    const QString docTransp = Digitos(transporta.CNPJCPF);
    GravaLog(u"Validar: 542-CNPJ Transportador");
    if (!Vazio(transporta.CNPJCPF) && docTransp.size() > 13 && !CNPJValido(docTransp))
        AdicionaErro(u"542-Rejeição: CNPJ do Transportador inválido");

    GravaLog(u"Validar: 543-CPF Transportador");
    if (!Vazio(transporta.CNPJCPF) && docTransp.size() <= 11 && !CPFValido(docTransp))
        AdicionaErro(u"543-Rejeição: CPF do Transportador inválido");

    GravaLog(u"Validar: 559-UF do Transportador");
    if (!Vazio(transporta.IE) && Vazio(transporta.UF))
        AdicionaErro(u"559-Rejeição: UF do Transportador não informada");

    GravaLog(u"Validar: 544-IE do Transportador");
    if (!Vazio(transporta.IE) && !IEValida(transporta.IE, transporta.UF))
        AdicionaErro(u"544-Rejeição: IE do Transportador inválida");

    int indice = 0;
    for (const TautXMLCollectionItem* aut : *NFe.autXML) {
        const QString n = QString::number(indice++);
        const QString doc = Digitos(aut->CNPJCPF);
        GravaLog(QString(QStringLiteral("Validar: 325-") + n + QStringLiteral("-CPF download")));
        if (doc.size() <= 11 && !CPFValido(doc))
            AdicionaErro(u"325-Rejeição: CPF autorizado para download inválido");
        GravaLog(QString(QStringLiteral("Validar: 323-") + n + QStringLiteral("-CNPJ download")));
        if (doc.size() > 11 && !CNPJValido(doc))
            AdicionaErro(u"323-Rejeição: CNPJ autorizado para download inválido");
    }
}

} // namespace doda
