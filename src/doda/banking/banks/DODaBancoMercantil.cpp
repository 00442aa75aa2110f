#include "DODaBancoMercantil.h"

#include "doda/banking/boleto/DODaBoleto.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using T = TDODaTipoOcorrencia;

namespace {

struct MercantilOcorrencia {
    int codigo;
    T tipo;
    QString texto;
};

const std::vector<MercantilOcorrencia>& Ocorrencias()
{
    static const std::vector<MercantilOcorrencia> tabela = {
    {2, T::toRetornoRegistroConfirmado, u"Entrada confirmada"_s},
    {3, T::toRetornoRegistroRecusado, u"Entrada rejeitada"_s},
    {4, T::toRetornoBaixaTransferenciaParaDesconto, u"Transferência de contrato"_s},
    {6, T::toRetornoLiquidado, u"Liquidado"_s},
    {9, T::toRetornoBaixaAutomatica, u"Baixa Automática"_s},
    {10, T::toRetornoBaixadoViaArquivo, u"Baixa pedido do cedente"_s},
    {12, T::toRetornoAbatimentoConcedido, u"Abatimento/Desconto concedido"_s},
    {13, T::toRetornoAbatimentoCancelado, u"Abatimento/Desconto cancelado"_s},
    {14, T::toRetornoVencimentoAlterado, u"Alteração de vencimento"_s},
    {15, T::toRetornoLiquidadoEmCartorio, u"Liquidado em cartório"_s},
    {16, T::toRetornoChequePendenteCompensacao, u"Liquidado com cheque a compensar"_s},
    {19, T::toRetornoProtestado, u"Alteração de instrução protesto"_s},
    {22, T::toRetornoAlteracaoSeuNumero, u"Alteração de seu número"_s},
    {23, T::toRetornoDebitoEmConta, u"Liquidado por débito em conta"_s},
    {24, T::toRetornoLiquidadoPorConta, u"Liquidado pelo Banco Correspondente"_s},
    {31, T::toRetornoBaixadoFrancoPagamento, u"Baixa franco de pagamento"_s},
    {55, T::toRetornoAlteracaoInstrucao, u"Instrução codificada"_s},
    {56, T::toRetornoSustacaoSolicitada, u"Sustar protesto e manter em carteira"_s},
    {65, T::toRetornoSegundaViaInstrumentoProtesto, u"Emissão de Segunda via de aviso"_s},
    {83, T::toRetornoTarifaInstrucao, u"Cobrança automática de tarifas"_s},
    {85, T::toRetornoBaixaPorProtesto, u"Baixa de título protestado"_s},
    };
    return tabela;
}

QString MercantilUpperAZ(QString texto)
{
    for (QChar& c : texto)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return texto;
}

} // namespace

TDODaBancoMercantil::TDODaBancoMercantil(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 389;
    Digito = 1;
    TamanhoMaximoNossoNum = 6;
    TamanhoCarteira = 2;
    Nome = u"Banco Mercantil"_s;
}

QString TDODaBancoMercantil::Modalidade()
{
    const QString modalidade = Cedente().Modalidade;
    return modalidade.trimmed().size() == 2 ? modalidade : u"22"_s;
}

QString TDODaBancoMercantil::DigitoNossoNumero(const TDODaTitulo& titulo)
{
    CalcDigito.Reset();
    CalcDigito.Documento = Cedente().Agencia() + Modalidade() + titulo.Carteira()
                           + doda::PadRight(titulo.NossoNumero(), 6, u'0');
    CalcDigito.Calcular();
    return QString::number(CalcDigito.DigitoFinal());
}

QString TDODaBancoMercantil::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    return DigitoNossoNumero(titulo);
}

QString TDODaBancoMercantil::MontarIdentificacaoTitulo(const TDODaTitulo& titulo)
{
    return doda::PadRight(Cedente().Agencia(), 4, u'0') + Modalidade() + titulo.Carteira()
           + doda::PadRight(titulo.NossoNumero(), 6, u'0') + DigitoNossoNumero(titulo);
}

QString TDODaBancoMercantil::MontarCampoLivre(const TDODaTitulo& titulo)
{
    return MontarIdentificacaoTitulo(titulo) + doda::PadRight(Cedente().CodigoCedente, 9, u'0')
           + (titulo.ValorDesconto > platform::Currency() ? u"0"_s : u"2"_s);
}

QString TDODaBancoMercantil::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return MontarIdentificacaoTitulo(titulo).mid(4, 11);
}

QString TDODaBancoMercantil::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.CodigoCedente;
}

void TDODaBancoMercantil::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Literal do serviço"_s)
        .Alfa(27, 30, OnlyNumber(cedente.Agencia()), u"Agência"_s)
        .Num(31, 45, OnlyAlphaNum(cedente.CNPJCPF()).toUpper(), u"CNPJ/CPF da empresa"_s)
        .Brancos(46, 46)
        .Alfa(47, 76, cedente.Nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 94, u"BANCO MERCANTIL"_s, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 381)
        .Fixo(382, 389, u"01600   "_s)
        .Num(390, 394, numeroRemessa, u"Número da remessa"_s)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(MercantilUpperAZ(r.Texto()));
}

void TDODaBancoMercantil::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    QString ocorrencia = u"01"_s;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: ocorrencia = u"02"_s; break;
    case T::toRemessaConcederAbatimento: ocorrencia = u"04"_s; break;
    case T::toRemessaCancelarAbatimento: ocorrencia = u"05"_s; break;
    case T::toRemessaAlterarVencimento: ocorrencia = u"06"_s; break;
    case T::toRemessaAlterarNumeroControle: ocorrencia = u"08"_s; break;
    case T::toRemessaProtestar: ocorrencia = u"09"_s; break;
    case T::toRemessaCancelarInstrucaoProtestoBaixa: ocorrencia = u"18"_s; break;
    case T::toRemessaCancelarInstrucaoProtesto: ocorrencia = u"19"_s; break;
    case T::toRemessaOutrasOcorrencias: ocorrencia = u"31"_s; break;
    default: break;
    }
    QString tipoSacado = u"99"_s;
    if (sacado.Pessoa == TDODaPessoa::pFisica)
        tipoSacado = u"01"_s;
    else if (sacado.Pessoa == TDODaPessoa::pJuridica)
        tipoSacado = u"02"_s;
    const QString documento = OnlyAlphaNum(cedente.CNPJCPF()).toUpper();

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Fixo(2, 4, titulo.PercentualMulta > 0 ? u"092"_s : u"000"_s, u"Código da multa"_s)
        .Num(5, 17, RoundToEven(titulo.PercentualMulta * 100), u"Multa"_s)
        .Data(18, 23, titulo.Vencimento().addDays(1), u"Data da multa"_s)
        .Brancos(24, 28)
        .Num(29, 37, cedente.CodigoCedente, u"Código do cedente"_s)
        .Num(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(63, 77, MontarIdentificacaoTitulo(titulo), u"Identificação do título"_s)
        .Brancos(78, 82)
        .Num(83, 97, documento, u"CNPJ/CPF da empresa"_s)
        .Valor(98, 107, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(108, 108, u"1"_s)
        .Fixo(109, 110, ocorrencia, u"Ocorrência"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(140, 142, u"389"_s)
        .Fixo(143, 147, u"00000"_s)
        .Fixo(148, 149, u"01"_s)
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"S"_s : u"N"_s, u"Aceite"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 158, doda::PadRight(titulo.Instrucao1, 2, u'0'), u"Instrução 1"_s)
        .Fixo(159, 160, doda::PadRight(titulo.Instrucao2, 2, u'0'), u"Instrução 2"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Data(174, 179, titulo.DataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Zeros(193, 205)
        .Zeros(206, 218)
        .Fixo(219, 220, tipoSacado, u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, sacado.Logradouro + sacado.Numero, u"Endereço do pagador"_s)
        .Alfa(315, 326, sacado.Bairro, u"Bairro do pagador"_s)
        .Fixo(327, 334, doda::PadRight(sacado.CEP, 8, u'0'), u"CEP do pagador"_s)
        .Alfa(335, 349, sacado.Cidade, u"Cidade do pagador"_s)
        .Alfa(350, 351, sacado.UF, u"UF do pagador"_s)
        .Alfa(352, 381, sacado.NomeSacadorAvalista(), u"Sacador avalista"_s)
        .Brancos(382, 393)
        .Fixo(394, 394, u"1"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(MercantilUpperAZ(r.Texto()));
}


TDODaTipoOcorrencia TDODaBancoMercantil::CodigoParaTipoOcorrencia(int codigo)
{
    for (const MercantilOcorrencia& o : Ocorrencias())
        if (o.codigo == codigo)
            return o.tipo;
    return T::toTipoOcorrenciaNenhum;
}

QString TDODaBancoMercantil::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    for (const MercantilOcorrencia& o : Ocorrencias())
        if (o.tipo == tipo)
            return IntToStrZero(o.codigo, 2);
    return QString();
}

QString TDODaBancoMercantil::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    QString texto;
    for (const MercantilOcorrencia& o : Ocorrencias())
        if (o.codigo == codigo)
            texto = o.texto;
    return IntToStrZero(codigo, 2) + u'-' + texto;
}

TDODaTipoOcorrencia TDODaBancoMercantil::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    switch (codigo) {
    case 2: return T::toRemessaBaixar;
    case 4: return T::toRemessaConcederAbatimento;
    case 5: return T::toRemessaCancelarAbatimento;
    case 6: return T::toRemessaAlterarVencimento;
    case 7: return T::toRemessaAlterarUsoEmpresa;
    case 9: return T::toRemessaProtestar;
    case 10: return T::toRemessaNaoProtestar;
    case 18: return T::toRemessaCancelarInstrucaoProtestoBaixa;
    case 19: return T::toRemessaCancelarInstrucaoProtesto;
    case 31: return T::toRemessaOutrasOcorrencias;
    case 34: return T::toRemessaBaixaporPagtoDiretoCedente;
    case 90: return T::toRemessaOutrasAlteracoes;
    default: return T::toRemessaRegistrar;
    }
}

} // namespace doda
