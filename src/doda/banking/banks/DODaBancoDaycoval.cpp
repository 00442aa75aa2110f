#include "DODaBancoDaycoval.h"
#include "DODaBancoApoio.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/EDODaBoleto.h"
#include "platform/base/Exceptions.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::Literals::StringLiterals;
using T = TDODaTipoOcorrencia;
using apoio::DataDe;

namespace {

// Carteiras whose check digit leaves the agency out.
const char* const kDaycovalCarteirasSemAgencia[] = {"116", "117", "119", "134", "135", "136", "104", "147", "105",
                                            "212", "166", "113", "126", "131", "145", "150", "168"};

const apoio::Ocorrencia kDaycovalOcorrencias[] = {
    {1, T::toRetornoEntradaConfirmadaNaCip, "01 Entrada Confirmada na CIP"},
    {2, T::toRetornoRegistroConfirmado, "02 Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03 Entrada Rejeitada"},
    {5, T::toRetornoAlteracaoSeuNumero, "05 Campo Livre Alterado"},
    {6, T::toRetornoLiquidado, "06 Liquidação Normal"},
    {8, T::toRetornoLiquidadoEmCartorio, "08 Liquidação em Cartório"},
    {9, T::toRetornoBaixaAutomatica, "09 Baixa Automática"},
    {10, T::toRetornoBaixaPorTerSidoLiquidado, "10 Baixa pôr ter sido liquidado"},
    {12, T::toRetornoAbatimentoConcedido, "12 Confirma Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, "13 Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14 Vencimento Alterado"},
    {15, T::toRetornoBaixaRejeitada, "15 Baixa Rejeitada"},
    {16, T::toRetornoInstrucaoRejeitada, "16 Instrução Rejeitada"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19 Confirma Recebimento de Ordem de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20 Confirma Recebimento de Ordem de Sustação"},
    {22, T::toRetornoAlteracaoSeuNumero, "22 Seu Número Alterado"},
    {23, T::toRetornoEncaminhadoACartorio, "23 Título enviado para Cartório"},
    {24, T::toRetornoRecebimentoInstrucaoNaoProtestar, "24 Confirma recebimento de ordem de não protestar"},
    {28, T::toRetornoDebitoTarifas, "28 Débito de tarifas/custas – Correspondentes"},
    {40, T::toRetornoDebitoTarifas, "40 Tarifa de entrada (debitada na liquidação)"},
    {43, T::toRetornoProtestado, "43 Baixado por ter sido protestado"},
    {96, T::toRetornoDebitoTarifas, "96 Tarifa sobre instruções – Mês anterior"},
    {97, T::toRetornoDebitoTarifas, "97 Tarifa sobre baixas – Mês anterior"},
    {98, T::toRetornoDebitoTarifas, "98 Tarifa sobre entradas – Mês anterior"},
    {99, T::toRetornoDebitoTarifas, "99 Tarifa sobre instrução de protesto/sustação – mês anterior"},
};

const apoio::CodigoTipo kDaycovalRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarUsoEmpresa},
    {8, T::toRemessaAlterarSeuNumero},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaCancelarInstrucaoProtesto},
    {11, T::toRemessaProtestoFinsFalimentares},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {30, T::toRemessaExcluirSacadorAvalista},
    {31, T::toRemessaOutrasAlteracoes},
    {34, T::toRemessaBaixaporPagtoDiretoCedente},
    {35, T::toRemessaCancelarInstrucao},
    {37, T::toRemessaAlterarVencimentoSustarProtesto},
    {38, T::toRemessaCedenteDiscordaSacado},
    {47, T::toRemessaCedenteSolicitaDispensaJuros},
};

struct DaycovalMotivo {
    const char* codigo;
    const char* texto;
};

const DaycovalMotivo kDaycovalBaixaRejeitada[] = {
    {"05", "05-Solicitação de baixa para título já baixado ou liquidado"},
    {"06", "06-Solicitação de baixa para título não registrado no sistema"},
    {"08", "08-Solicitação de baixa para título em float"},
};

const DaycovalMotivo kDaycovalInstrucaoRejeitada[] = {
    {"04", "04-Nosso número em duplicidade no mesmo movimento"},
    {"05", "05-Solicitação de baixa para título já baixado ou liquidado"},
    {"14", "14-Registro em duplicidade"},
    {"19", "19-Data de desconto inválida ou maior que a data de vencimento"},
    {"20", "20-Campo livre não informado"},
    {"21", "21-Título não registrado no sistema"},
    {"22", "22-Título baixado ou liquidado"},
    {"26", "26-Valor do abatimento inválido"},
    {"27", "27-Valor do abatimento maior que o valor do título"},
    {"28", "28-Valor do desconto inválido"},
    {"29", "29-Valor do desconto maior que o valor do título"},
    {"30", "30-Data de vencimento alterada inválida"},
    {"36", "36-Instrução de protesto para título sem instrução"},
    {"37", "37-Título já enviado para cartório"},
    {"38", "38-Título não enviado para cartório"},
    {"39", "39-Instrução de sustação para título não protestado"},
    {"40", "40-Título com ordem de protesto emitida"},
    {"44", "44-Instrução não permitida para a carteira"},
    {"99", "99-Ocorrência desconhecida na remessa"},
};

const DaycovalMotivo kDaycovalRegistroRecusado[] = {
    {"03", "03-CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {"04", "04-Nosso número em duplicidade no mesmo movimento"},
    {"05", "05-Solicitação de registro para título já baixado ou liquidado"},
    {"06", "06-Nosso número inválido"},
    {"08", "08-Nosso número fora da faixa"},
    {"10", "10-Carteira inválida"},
    {"14", "14-Registro em duplicidade"},
    {"19", "19-Data de desconto inválida ou maior que a data de vencimento"},
    {"20", "20-Campo livre não informado"},
    {"21", "21-Título não registrado no sistema"},
    {"22", "22-Título baixado ou liquidado"},
    {"25", "25-Espécie do título inválida"},
    {"26", "26-Valor do abatimento inválido"},
    {"27", "27-Valor do abatimento maior que o valor do título"},
    {"28", "28-Valor do desconto inválido"},
    {"29", "29-Valor do desconto maior que o valor do título"},
    {"30", "30-Data de vencimento inválida"},
    {"36", "36-Instrução de protesto inválida"},
    {"37", "37-Prazo de protesto inválido"},
    {"15", "15-Data de emissão inválida"},
    {"Va", "Va-Valor do título inválido"},
    {"38", "38-Nome do sacado não informado"},
    {"39", "39-Endereço do sacado não informado"},
    {"42", "42-Tipo de inscrição do sacado inválido"},
    {"43", "43-Número de inscrição do sacado inválido"},
    {"44", "44-Instrução não permitida para a carteira"},
    {"46", "46-Cidade do sacado não informada"},
    {"51", "51-UF do sacado inválida"},
    {"52", "52-CEP do sacado inválido"},
    {"53", "53-Tipo de inscrição do sacador/avalista inválido"},
    {"54", "54-Número de inscrição do sacador/avalista inválido"},
    {"55", "55-Nome do sacador/avalista não informado"},
    {"56", "56-Valor do título inválido"},
    {"57", "57-Data de vencimento anterior à data de emissão"},
    {"58", "58-Vencimento fora do prazo de operação"},
    {"60", "60-Movimento para título não cadastrado"},
    {"87", "87-Excede prazo máximo entre emissão e vencimento"},
    {"99", "99-Título não acatado pelo banco – entrar em contato Gerente da conta"},
    {"AA", "AA-Serviço de cobrança inválido"},
    {"AB", "AB-Serviço de 0800 inválido"},
    {"AE", "AE-Título já baixado"},
    {"AG", "AG-Título em cartório"},
    {"AI", "AI-Instrução não permitida para o título"},
    {"AJ", "AJ-Carteira não permite a instrução"},
    {"AK", "AK-Título sem instrução de protesto"},
    {"AL", "AL-Sacado impedido de receber o título"},
    {"AU", "AU-Dados do sacado alterados inválidos"},
    {"AV", "AV-Dados do sacador/avalista alterados inválidos"},
    {"AX", "AX-Instrução já registrada para o título"},
    {"AY", "AY-Instrução em duplicidade no arquivo"},
    {"BC", "BC-Código do cedente inválido"},
    {"BD", "BD-Cedente não cadastrado"},
    {"BE", "BE-Cedente bloqueado"},
    {"BF", "BF-Conta do cedente encerrada"},
    {"BG", "BG-Operação inválida"},
    {"BH", "BH-Operação vencida"},
    {"CB", "CB-Título possui protesto efetivado ou a efetivar"},
    {"CC", "CC-Valor de IOF incompatível com a espécie do documento"},
    {"CD", "CD-Efetivação de protesto sem agenda válida"},
    {"CE", "CE-Título não aceito - pessoa física"},
    {"CF", "CF-Excede prazo máximo da entrada ao vencimento"},
    {"CG", "CG-Título não aceito - por análise de crédito"},
    {"CH", "CH-Título em espera - em análise pelo banco"},
    {"CJ", "CJ-Análise comercial - sacado sem limite"},
    {"CK", "CK-Análise comercial - título recusado"},
    {"CS", "CS-Título recusado pela análise de crédito"},
    {"CT", "CT-Título em análise de crédito"},
    {"DA", "DA-Análise comercial - sacado do grupo do cedente"},
    {"DB", "DB-Análise comercial - sacado em recuperação judicial"},
    {"DC", "DC-Análise comercial - sacado com títulos vencidos"},
    {"DD", "DD-Análise comercial - documento não confere"},
    {"DE", "DE-Análise comercial - lastro não comprovado"},
    {"DG", "DG-Análise comercial - nota fiscal cancelada"},
    {"DH", "DH-Análise comercial - nota fiscal já utilizada"},
    {"DI", "DI-Análise comercial - chave da nota fiscal inválida"},
    {"DJ", "DJ-Análise comercial - valor da nota fiscal não confere"},
    {"DM", "DM-Análise comercial - cedente sem limite"},
    {"DN", "DN-Análise comercial - sacado não confirmou a operação"},
    {"DO", "DO-Análise comercial - sacado contestou a operação"},
    {"DP", "DP-Data de referência menor que a data de emissão do título"},
    {"DT", "DT-Nosso Número do Correspondente não deve ser informado"},
    {"EB", "EB-Endereço do sacado com mais de 38 caracteres"},
};

template <std::size_t N>
QString DaycovalProcurar(const DaycovalMotivo (&tabela)[N], const QString& codigo)
{
    for (const DaycovalMotivo& m : tabela)
        if (codigo == QLatin1String(m.codigo))
            return QString::fromUtf8(m.texto);
    return codigo + u"-Motivo desconhecido"_s;
}

} // namespace

TDODaBancoDaycoval::TDODaBancoDaycoval(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 707;
    Digito = 2;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 3;
    TamanhoNumeroDocumento = 10;
    Nome = u"Banco Daycoval"_s;
}

QString TDODaBancoDaycoval::TextoLocalPagamento()
{
    return u"Pagavel em toda rede bancaria"_s;
}

QString TDODaBancoDaycoval::MontarTextoCalculoNossoNumero(TDODaTitulo& titulo)
{
    const QString nosso = doda::PadLeft(titulo.NossoNumero(), TamanhoMaximoNossoNum, u'0');
    for (const char* carteira : kDaycovalCarteirasSemAgencia)
        if (titulo.Carteira() == QLatin1String(carteira))
            return titulo.Carteira() + nosso;
    return Cedente().Agencia() + titulo.Carteira() + nosso;
}

QString TDODaBancoDaycoval::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    CalcDigito.Reset();
    CalcDigito.FormulaDigito = TDODaCalcDigFormula::frModulo10;
    CalcDigito.MultiplicadorInicial = 2;
    CalcDigito.MultiplicadorFinal = 1;
    CalcDigito.Documento = MontarTextoCalculoNossoNumero(titulo);
    CalcDigito.Calcular();
    return QString::number(CalcDigito.DigitoFinal());
}

QString TDODaBancoDaycoval::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    QString texto = titulo.Carteira() + doda::PadLeft(titulo.NossoNumero(), TamanhoMaximoNossoNum, u'0');
    texto.insert(qMin<qsizetype>(3, texto.size()), u'/');
    texto.insert(qMin<qsizetype>(14, texto.size()), u'-');
    return texto + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoDaycoval::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.Conta() + u'-' + c.ContaDigito;
}

QString TDODaBancoDaycoval::CodigoBarras44(const TDODaTitulo& titulo)
{
    TDODaTitulo& t = const_cast<TDODaTitulo&>(titulo);
    const TDODaCedente& c = Cedente();
    // the operation takes seven positions of the free field, and nothing stands in for it
    const bool operacaoValida =
        c.Operacao.size() == 7 && std::all_of(c.Operacao.begin(), c.Operacao.end(), [](QChar d) { return d.isDigit(); });
    if (!operacaoValida)
        throw EDODaBoleto(Nome + u" requer a Operação do Cedente com 7 dígitos (informado: \"%1\")."_s.arg(c.Operacao));
    const QString texto = u"7079"_s + CalcularFatorVencimento(titulo.Vencimento())
                          + IntToStrZero(CurrencyToCents(titulo.ValorDocumento()), 10) + c.Agencia()
                          + titulo.Carteira() + c.Operacao
                          + doda::PadLeft(titulo.NossoNumero(), TamanhoMaximoNossoNum, u'0')
                          + CalcularDigitoNossoNumero(t);
    return texto.left(4) + CalcularDigitoModulo11(texto) + texto.mid(4);
}

QString TDODaBancoDaycoval::NomeArquivoRemessa()
{
    TDODaBoleto& boleto = Boleto();
    const QDir pasta(boleto.DirArqRemessa);
    if (!boleto.NomeArqRemessa.isEmpty())
        return pasta.filePath(boleto.NomeArqRemessa);
    const QString prefixo = boleto.PrefixArqRemessa.isEmpty() ? u"2HQ"_s : boleto.PrefixArqRemessa;
    const QString base = prefixo + boleto.Agora().date().toString(u"ddMM"_s);
    for (int sequencia = 1;; ++sequencia) {
        const QString nome = pasta.filePath(base + QString::number(sequencia) + u".txt"_s);
        if (!QFileInfo::exists(nome))
            return nome;
    }
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoDaycoval::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Alfa(27, 46, c.CodigoCedente, u"Código da empresa"_s)
        .Alfa(47, 76, c.Nome, u"Nome da empresa"_s)
        .Fixo(77, 79, u"707"_s)
        .Alfa(80, 94, u"BANCO DAYCOVAL"_s, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoDaycoval::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const QString nosso = doda::PadLeft(titulo.NossoNumero(), 10, u'0').mid(2, 8);

    QString ocorrencia;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: ocorrencia = u"02"_s; break;
    case T::toRemessaConcederAbatimento: ocorrencia = u"04"_s; break;
    case T::toRemessaCancelarAbatimento: ocorrencia = u"05"_s; break;
    case T::toRemessaAlterarVencimento: ocorrencia = u"06"_s; break;
    case T::toRemessaAlterarUsoEmpresa: ocorrencia = u"07"_s; break;
    case T::toRemessaAlterarSeuNumero: ocorrencia = u"08"_s; break;
    case T::toRemessaProtestar: ocorrencia = u"09"_s; break;
    case T::toRemessaNaoProtestar: ocorrencia = u"10"_s; break;
    case T::toRemessaDispensarJuros: ocorrencia = u"11"_s; break;
    case T::toRemessaSustarProtesto: ocorrencia = u"18"_s; break;
    default: ocorrencia = u"01"_s; break;
    }

    const QString especieDoc = titulo.EspecieDoc.toUpper();
    QString especie = titulo.EspecieDoc;
    if (especieDoc == u"DM"_s)
        especie = u"01"_s;
    else if (especieDoc == u"RC"_s)
        especie = u"05"_s;
    else if (especieDoc == u"DS"_s)
        especie = u"12"_s;
    else if (especieDoc == u"OU"_s)
        especie = u"99"_s;

    QString pessoa = u"03"_s;
    if (sacado.Pessoa == TDODaPessoa::pFisica)
        pessoa = u"01"_s;
    else if (sacado.Pessoa == TDODaPessoa::pJuridica)
        pessoa = u"02"_s;

    const QString carteira = LayoutVersaoLote == 3 ? u"3"_s : LayoutVersaoLote == 4 ? u"4"_s : u"6"_s;

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Num(2, 3, CodigoTipoInscricaoCedente(), u"Tipo de inscrição"_s)
        .Num(4, 17, OnlyCPFCNPJAlphaNum(c.CNPJCPF()), u"CNPJ/CPF do cedente"_s)
        .Alfa(18, 37, c.CodigoCedente, u"Código da empresa"_s)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Num(63, 70, nosso, u"Nosso número"_s);
    if (LayoutVersaoLote == 4)
        r.Fixo(71, 83, u"00000"_s + nosso, u"Nosso número no banco"_s);
    else
        r.Brancos(71, 83);
    r.Brancos(84, 107)
        .Fixo(108, 108, carteira, u"Carteira"_s)
        .Fixo(109, 110, ocorrencia, u"Ocorrência"_s)
        .Alfa(111, 120, titulo.NumeroDocumento.isEmpty() ? titulo.SeuNumero : titulo.NumeroDocumento,
              u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(140, 142, u"707"_s)
        .Fixo(143, 147, u"00000"_s)
        .Alfa(148, 149, especie, u"Espécie do título"_s)
        .Fixo(150, 150, u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 160, u"0000"_s)
        .Zeros(161, 173)
        .Data(174, 179, titulo.DataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Zeros(193, 218)
        .Fixo(219, 220, pessoa, u"Tipo de inscrição do sacado"_s)
        .Num(221, 234, OnlyCPFCNPJAlphaNum(sacado.CNPJCPF), u"CNPJ/CPF do sacado"_s)
        .Alfa(235, 264, sacado.NomeSacado, u"Nome do sacado"_s)
        .Brancos(265, 274)
        .Alfa(275, 314, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento, u"Endereço do sacado"_s)
        .Alfa(315, 326, sacado.Bairro, u"Bairro do sacado"_s)
        .Fixo(327, 334, doda::PadRight(OnlyNumber(sacado.CEP), 8, u'0'), u"CEP do sacado"_s)
        .Alfa(335, 349, sacado.Cidade, u"Cidade do sacado"_s)
        .Alfa(350, 351, sacado.UF, u"UF do sacado"_s)
        .Alfa(352, 381, sacado.SacadoAvalista().NomeAvalista, u"Nome do avalista"_s)
        .Brancos(382, 391)
        .Fixo(392, 394, u"000"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));

    const QString mensagem = GerarRegistroMensagemCNAB400(titulo, static_cast<int>(linhas.size()) + 1);
    if (!mensagem.isEmpty())
        linhas.append(mensagem);

    // Invoices three to a record, in list order.
    const TDODaListadeNFes& nfes = titulo.ListaDadosNFe();
    for (int primeira = 0; primeira < nfes.Count(); primeira += 3) {
        TDODaRegistroCNAB n = Registro(u"Notas fiscais CNAB 400"_s, 400);
        n.Fixo(1, 1, u"4"_s);
        for (int i = 0; i < 3; ++i) {
            const int de = 2 + i * 80;
            if (primeira + i < nfes.Count()) {
                const TDODaDadosNFe& nfe = nfes[primeira + i];
                n.Alfa(de, de + 14, nfe.NumNFe, u"Número da nota fiscal"_s)
                    .Valor(de + 15, de + 27, nfe.ValorNFe, u"Valor da nota fiscal"_s)
                    .Data(de + 28, de + 35, nfe.EmissaoNFe, u"Emissão da nota fiscal"_s)
                    .Num(de + 36, de + 79, nfe.ChaveNFe, u"Chave da nota fiscal"_s);
            } else {
                n.Brancos(de, de + 79);
            }
        }
        n.Brancos(242, 394).Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
        linhas.append(n.Texto());
    }
}

QString TDODaBancoDaycoval::GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia)
{
    if (titulo.Mensagem.isEmpty())
        return QString();
    TDODaRegistroCNAB r = Registro(u"Mensagem CNAB 400"_s, 400);
    r.Fixo(1, 2, u"20"_s);
    for (int i = 0; i < 4; ++i)
        r.Alfa(3 + i * 69, 71 + i * 69, titulo.Mensagem.value(i), u"Mensagem %1"_s.arg(i + 1));
    r.Brancos(279, 394).Num(395, 400, sequencia, u"Sequência do registro"_s);
    return Maiusculas(r.Texto());
}

void TDODaBancoDaycoval::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Trailer CNAB 400"_s, 400);
    r.Fixo(1, 1, u"9"_s).Brancos(2, 394).Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}

// ---------------------------------------------------------------- CNAB 400 return

int TDODaBancoDaycoval::PosicaoNossoNumeroRetorno()
{
    if (!Boleto().LerNossoNumeroCompleto)
        return 63;
    switch (LayoutVersaoArquivo) {
    case 3: return 86;
    case 4: return 84;
    default: return 63;
    }
}

int TDODaBancoDaycoval::TamanhoNossoNumeroRetorno()
{
    // Versions 3 and 4 (and a file of no version) carry eight digits, version 6 ten.
    const int tamanho = LayoutVersaoArquivo == 6 ? 10 : 8;
    return Boleto().LerNossoNumeroCompleto ? tamanho + 1 : tamanho;
}

void TDODaBancoDaycoval::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    Numero = 707;
    Nome = u"Banco Daycoval"_s;
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u" não é um arquivo de retorno do "_s + Nome);
    apoio::ConferirTrailer(linhas, boleto.NomeArqRetorno, false);

    const QString codigoEmpresa = TrimCtrl(h.Alfa(27, 46));
    const QString nomeEmpresa = TrimCtrl(h.Alfa(47, 76));
    boleto.NumeroArquivo = StrToIntDef(h.Alfa(109, 113).trimmed(), 0);
    boleto.DataArquivo = DataDe(h.Alfa(95, 96), h.Alfa(97, 98), h.Alfa(99, 100));
    const TDODaLinhaCNAB d(linhas.at(1), 1);
    const bool fisica = StrToIntDef(d.Alfa(2, 3), 0) == 1;
    const QString documento = fisica ? d.Alfa(7, 17) : d.Alfa(4, 17);

    if (!boleto.LeCedenteRetorno
        && doda::PadLeft(cedente.CodigoCedente, 20, u'0') != doda::PadLeft(codigoEmpresa, 20, u'0'))
        throw platform::Exception(u"Código da Empresa do arquivo inválido."_s);
    // The beneficiary takes the file's data only when asked to.
    if (boleto.LeCedenteRetorno) {
        cedente.TipoInscricao = fisica ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
        cedente.SetCNPJCPF(documento);
        cedente.CodigoCedente = codigoEmpresa;
        cedente.Nome = nomeEmpresa;
    }

    boleto.LimparListadeBoletos();
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const QString& linha = linhas.at(i);
        const TDODaLinhaCNAB l(linha, i);
        if (l.Alfa(1, 1) != u"1"_s)
            continue;
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SeuNumero = l.Alfa(38, 62);
        t.NumeroDocumento = l.Alfa(117, 116 + TamanhoNumeroDocumento);
        t.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(StrToIntDef(l.Alfa(109, 110), 0));
        t.DataOcorrencia = DataDe(l.Alfa(111, 112), l.Alfa(113, 114), l.Alfa(115, 116));
        if (l.Alfa(147, 148) != u"00"_s)
            t.SetVencimento(DataDe(l.Alfa(147, 148), l.Alfa(149, 150), l.Alfa(151, 152)));
        t.SetValorDocumento(l.Valor(153, 165));
        t.ValorIOF = l.Valor(215, 227);
        t.ValorAbatimento = l.Valor(228, 240);
        t.ValorDesconto = l.Valor(241, 253);
        t.ValorMoraJuros = l.Valor(267, 279).toDouble();
        t.ValorRecebido = l.Valor(254, 266);
        {
            // Version 6 read whole carries eleven digits: the width is raised for this slip only.
            const apoio::RestaurarTamanho restaurar{this, TamanhoMaximoNossoNum};
            if (LayoutVersaoArquivo == 6 && boleto.LerNossoNumeroCompleto)
                TamanhoMaximoNossoNum = 11;
            t.SetNossoNumero(ExtrairNossoNumeroRetorno(linha));
        }
        t.SetCarteira(l.Alfa(83, 85));
        t.ValorDespesaCobranca = l.Valor(176, 188);
        t.NossoNumeroCorrespondente = l.Alfa(95, 107);
        static const TDODaCaracTitulo kCaracteristicas[] = {TDODaCaracTitulo::tcSimples, TDODaCaracTitulo::tcVinculada,
                                                            TDODaCaracTitulo::tcCaucionada, TDODaCaracTitulo::tcDescontada,
                                                            TDODaCaracTitulo::tcDiretaEspecial};
        const int caracteristica = QStringLiteral("12345").indexOf(l.Alfa(108, 108));
        if (l.Alfa(108, 108).size() == 1 && caracteristica >= 0)
            t.CaracTitulo = kCaracteristicas[caracteristica];
        t.Liquidacao().Banco = l.Num(166, 168, -1);
        t.Liquidacao().Agencia = l.Alfa(169, 172);
        t.Liquidacao().Origem.clear();
        t.Liquidacao().FormaPagto.clear();
        LerMotivosRejeicaoCNAB400(linha, t);
    }
}

void TDODaBancoDaycoval::LerMotivosRejeicaoCNAB400(const QString& linha, TDODaTitulo& titulo)
{
    const TDODaLinhaCNAB l(linha);
    for (int coluna = 378; coluna <= 384; coluna += 2) {
        const QString codigo = l.Alfa(coluna, coluna + 1).trimmed();
        if (codigo.isEmpty() || codigo == u"00"_s)
            continue;
        apoio::AdicionarMotivo(titulo, codigo, DescricaoMotivoRejeicaoCNAB240(titulo.OcorrenciaOriginal().Tipo, codigo));
    }
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoDaycoval::CodigoParaTipoOcorrencia(int codigo)
{
    return apoio::TipoDe(kDaycovalOcorrencias, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoDaycoval::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return apoio::CodigoDe(kDaycovalOcorrencias, tipo, u"02"_s);
}

QString TDODaBancoDaycoval::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    const QString texto = apoio::TextoDe(kDaycovalOcorrencias, codigo);
    return texto.isEmpty() ? QString::number(codigo) + u" Ocorrência desconhecida"_s : texto;
}

QString TDODaBancoDaycoval::DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo)
{
    switch (tipo) {
    case T::toRetornoBaixaRejeitada: return DaycovalProcurar(kDaycovalBaixaRejeitada, motivo);
    case T::toRetornoInstrucaoRejeitada: return DaycovalProcurar(kDaycovalInstrucaoRejeitada, motivo);
    case T::toRetornoRegistroRecusado: return DaycovalProcurar(kDaycovalRegistroRecusado, motivo);
    default: return motivo; // other occurrences have no motive texts: the code stands for itself
    }
}

TDODaTipoOcorrencia TDODaBancoDaycoval::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return apoio::TipoDe(kDaycovalRemessa, codigo, T::toRemessaRegistrar);
}

} // namespace doda
