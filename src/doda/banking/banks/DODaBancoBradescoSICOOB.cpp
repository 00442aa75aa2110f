#include "DODaBancoBradescoSICOOB.h"

#include "DODaBancoApoio.h"
#include "DODaBancoCodigosComuns.h"
#include "DODaBancoMotivosComuns.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

using comuns::kRemessa;

const CodigoTipo kBradescoSICOOBRetorno[] = {
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {6, T::toRetornoLiquidado},
    {9, T::toRetornoBaixadoViaArquivo},
    {10, T::toRetornoBaixadoInstAgencia},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoLiquidadoEmCartorio},
    {16, T::toRetornoTituloPagoEmCheque},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {18, T::toRetornoAcertoDepositaria},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, T::toRetornoAcertoControleParticipante},
    {22, T::toRetornoTituloPagamentoCancelado},
    {23, T::toRetornoEncaminhadoACartorio},
    {24, T::toRetornoEntradaRejeitaCEPIrregular},
    {27, T::toRetornoBaixaRejeitada},
    {28, T::toRetornoDebitoTarifas},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada},
    {32, T::toRetornoComandoRecusado},
    {33, T::toRetornoRecebimentoInstrucaoAlterarDados},
    {34, T::toRetornoRetiradoDeCartorio},
    {35, T::toRetornoDesagendamentoDebitoAutomatico},
};

const Texto kBradescoSICOOBDescricoes[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {6, "06-Liquidação normal"},
    {9, "09-Baixado Automaticamente via Arquivo"},
    {10, "10-Baixado conforme instruções da Agência"},
    {11, "11-Em Ser - Arquivo de Títulos pendentes"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Liquidação em Cartório"},
    {16, "16-Titulo Pago em Cheque - Vinculado"},
    {17, "17-Liquidação após baixa ou Título não registrado"},
    {18, "18-Acerto de Depositária"},
    {19, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, "21-Acerto do Controle do Participante"},
    {22, "22-Titulo com Pagamento Cancelado"},
    {23, "23-Entrada do Título em Cartório"},
    {24, "24-Entrada rejeitada por CEP Irregular"},
    {27, "27-Baixa Rejeitada"},
    {28, "28-Débito de tarifas/custas"},
    {30, "30-Alteração de Outros Dados Rejeitados"},
    {32, "32-Instrução Rejeitada"},
    {33, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, "35-Desagendamento do débito automático"},
};

const Texto kBradescoSICOOBRegistroConfirmado[] = {
    {0, "00-Ocorrencia aceita"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {21, "21-Espécie do Título inválido"},
    {24, "24-Data da emissão inválida"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido para protesto não permitido para título"},
    {43, "43-Prazo para baixa e devolução inválido"},
    {45, "45-Nome do Sacado inválido"},
    {46, "46-Tipo/num. de inscrição do Sacado inválidos"},
    {47, "47-Endereço do Sacado não informado"},
    {48, "48-CEP invalido"},
    {50, "50-CEP referente a Banco correspondente"},
    {53, "53-Nº de inscrição do Sacador/avalista inválidos (CPF/CNPJ)"},
    {54, "54-Sacador/avalista não informado"},
    {67, "67-Débito automático agendado"},
    {68, "68-Débito não agendado - erro nos dados de remessa"},
    {69, "69-Débito não agendado - Sacado não consta no cadastro de autorizante"},
    {70, "70-Débito não agendado - Cedente não autorizado pelo Sacado"},
    {71, "71-Débito não agendado - Cedente não participa da modalidade de débito automático"},
    {72, "72-Débito não agendado - Código de moeda diferente de R$"},
    {73, "73-Débito não agendado - Data de vencimento inválida"},
    {75, "75-Débito não agendado - Tipo do número de inscrição do sacado debitado inválido"},
    {86, "86-Seu número do documento inválido"},
};
const Texto kBradescoSICOOBRegistroRecusado[] = {
    {2, "02-Codigo do registro detalhe invalido"},
    {3, "03-Codigo da Ocorrencia Invalida"},
    {4, "04-Codigo da Ocorrencia nao permitida para a carteira"},
    {5, "05-Codigo de Ocorrencia nao numerico"},
    {7, "Agencia\\Conta\\Digito invalido"},
    {8, "Nosso numero invalido"},
    {9, "Nosso numero duplicado"},
    {10, "Carteira invalida"},
    {16, "Data de vencimento invalida"},
    {18, "Vencimento fora do prazo de operacao"},
    {20, "Valor do titulo invalido"},
    {21, "Especie do titulo invalida"},
    {22, "Especie nao permitida para a carteira"},
    {24, "Data de emissao invalida"},
    {38, "Prazo para protesto invalido"},
    {44, "Agencia cedente nao prevista"},
    {46, "Tipo/numero inscricao sacado invalido"},
    {50, "CEP irregular - Banco correspondente"},
    {63, "Entrada para titulo ja cadastrado"},
    {68, "Debito nao agendado - Erro nos dados da remessa"},
    {69, "Debito nao agendado - Sacado nao consta no cadastro de autorizante"},
    {70, "Debito nao agendado - Cedente nao autorizado pelo sacado"},
    {71, "Debito nao agendado - Cedente nao participa de debito automatico"},
    {72, "Debito nao agendado - Codigo de moeda diferente de R$"},
    {73, "Debito nao agendado - Data de vencimento invalida"},
    {74, "Debito nao agendado - Conforme seu pedido titulo nao registrado"},
    {75, "Debito nao agendado - Tipo de numero de inscricao de debitado invalido"},
};
const Texto kBradescoSICOOBBaixadoViaArquivo[] = {
    {10, "10=Baixa comandada pelo cliente"},
};
const Texto kBradescoSICOOBBaixadoInstAgencia[] = {
    {0, "00-Baixa Comandada"},
    {14, "14-Titulo protestado"},
    {15, "15-Titulo excluido"},
};
const Texto kBradescoSICOOBDebitoTarifas[] = {
    {3, "03-Tarifa de sustação"},
    {4, "04-Tarifa de protesto"},
    {8, "08-Custas de protesto"},
};
const Texto kDesagendamentoDebitoAutomatico[] = {
    {81, "81-Tentativas esgotadas, baixado"},
    {82, "82-Tentativas esgotadas, pendente"},
};
const Texto kComandoRecusado[] = {
    {1, "01-Código do Banco inválido"},
    {2, "02-Código do registro detalhe inválido"},
    {4, "04-Código de ocorrência não permitido para a carteira"},
    {5, "05-Código de ocorrência não numérico"},
    {7, "07-Agência/Conta/dígito inválidos"},
    {8, "08-Nosso número inválido"},
    {10, "10-Carteira inválida"},
    {15, "15-Características da cobrança incompatíveis"},
    {16, "16-Data de vencimento inválida"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {20, "20-Valor do título inválido"},
    {21, "21-Espécie do Título inválida"},
    {22, "22-Espécie não permitida para a carteira"},
    {24, "24-Data de emissão inválida"},
    {28, "28-Código de desconto via Telebradesco inválido"},
    {29, "29-Valor do desconto maior/igual ao valor do Título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto - Já existe desconto anterior"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior/igual ao valor do Título"},
    {36, "36-Concessão abatimento - Já existe abatimento anterior"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o Título"},
    {40, "40-Título com ordem de protesto emitido"},
    {41, "41-Pedido cancelamento/sustação para Título sem instrução de protesto"},
    {42, "42-Código para baixa/devolução inválido"},
    {45, "45-Nome do Sacado não informado"},
    {46, "46-Tipo/número de inscrição do Sacado inválidos"},
    {47, "47-Endereço do Sacado não informado"},
    {48, "48-CEP Inválido"},
    {50, "50-CEP referente a um Banco correspondente"},
    {53, "53-Tipo de inscrição do sacador avalista inválidos"},
    {60, "60-Movimento para Título não cadastrado"},
    {85, "85-Título com pagamento vinculado"},
    {86, "86-Seu número inválido"},
};

QString PessoaCodigo(TDODaPessoa p)
{
    if (p == TDODaPessoa::pFisica)
        return u"01"_s;
    return p == TDODaPessoa::pJuridica ? u"02"_s : u"00"_s;
}

} // namespace

TDODaBancoBradescoSICOOB::TDODaBancoBradescoSICOOB(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 237;
    Digito = 2;
    TamanhoMaximoNossoNum = 6;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    NumeroCorrespondente = 756;
    Nome = QStringLiteral("Bradesco");
}

QString TDODaBancoBradescoSICOOB::CalcularFatorVencimento(const QDate& dataVencimento)
{
    if (!dataVencimento.isValid())
        return u"0000"_s;
    const qint64 dias = QDate(2000, 7, 3).daysTo(dataVencimento);
    const qint64 fator = ((dias % 9000) + 9000) % 9000 + 1000;
    return IntToStrZero(fator, 4);
}

QString TDODaBancoBradescoSICOOB::MontarNossoNumeroAnoConvenio(const TDODaTitulo& titulo)
{
    const QString ano = titulo.DataDocumento.isValid() ? titulo.DataDocumento.toString(u"yy"_s) : u"99"_s;
    return ano + doda::PadLeft(Cedente().Convenio, 3, u'0') + titulo.NossoNumero();
}

QString TDODaBancoBradescoSICOOB::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    const int r = CalcularModulo11(u"9"_s + MontarNossoNumeroAnoConvenio(titulo), 7).resto;
    if (r == 1)
        return u"P"_s;
    return r == 0 ? u"0"_s : QString::number(11 - r);
}

QString TDODaBancoBradescoSICOOB::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return MontarNossoNumeroAnoConvenio(titulo) + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoBradescoSICOOB::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.Conta() + u'-' + c.ContaDigito;
}

QString TDODaBancoBradescoSICOOB::CodigoBarras44(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const QString campo = doda::PadLeft(OnlyNumber(c.Agencia()), 4, u'0') + doda::PadLeft(OnlyNumber(titulo.Carteira()), 2, u'0')
                          + doda::PadLeft(MontarNossoNumeroAnoConvenio(titulo).left(11), 11, u'0')
                          + doda::PadLeft(c.Conta().right(7), 7, u'0') + u"0"_s;
    bool digitos = campo.size() == 25;
    for (const QChar ch : campo)
        digitos = digitos && ch >= u'0' && ch <= u'9';
    if (!digitos)
        throw EDODaBoleto(u"O campo livre do código de barras do Bradesco SICOOB tem de ter 25 dígitos: \"%1\""_s.arg(campo));
    const QString corpo = CalcularFatorVencimento(titulo.Vencimento())
                          + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                          + campo;
    return u"2379"_s + CalcularDigitoModulo11(u"2379"_s + corpo) + corpo;
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoBradescoSICOOB::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Num(27, 39, c.Agencia() + c.AgenciaDigito, u"Agência"_s)
        .Num(40, 46, c.CodigoCedente, u"Código do beneficiário"_s)
        .Alfa(47, 76, c.Nome, u"Nome da empresa"_s)
        .Num(77, 79, NumeroCorrespondente, u"Banco correspondente"_s)
        .Alfa(80, 94, u"BANCOOB"_s, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 108)
        .Fixo(109, 110, u"SX"_s)
        .Num(111, 117, numeroRemessa, u"Número da remessa"_s)
        .Brancos(118, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoBradescoSICOOB::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const TDODaSacadoAvalista& a = s.SacadoAvalista();

    const QString nosso = doda::PadRight(NossoNumeroFormatado(titulo), 11, u'0').left(11);
    const QString digito = CalcularDigitoNossoNumero(titulo);
    const QString carteira = IntToStrZero(StrToIntDef(titulo.Carteira().trimmed(), 0), 3);
    const QString comando = CodigoDe(kRemessa, titulo.OcorrenciaOriginal().Tipo, u"01"_s);

    static const struct {
        const char* especie;
        const char* codigo;
    } especies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"ND", "11"}, {"DS", "12"}, {"OU", "99"}};
    QString especie = titulo.EspecieDoc;
    for (const auto& e : especies)
        if (titulo.EspecieDoc.trimmed() == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);

    const QDate vencimento = titulo.Vencimento();
    QString instrucoes;
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento)
        instrucoes = u"06"_s + IntToStrZeroCampo(vencimento.daysTo(titulo.DataProtesto()), 2, u"Dias de protesto"_s);
    else if (comando == u"31"_s)
        instrucoes = u"9999"_s;
    else
        instrucoes = doda::PadLeft(titulo.Instrucao1.trimmed(), 2, u'0') + doda::PadLeft(titulo.Instrucao2.trimmed(), 2, u'0');

    const QString seuNumero = titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero;
    const QString documento = titulo.NumeroDocumento.isEmpty() ? titulo.SeuNumero : titulo.NumeroDocumento;
    const QDate dataDesconto = titulo.DataDesconto.isValid() && titulo.DataDesconto >= QDate(2000, 1, 1)
                                   ? titulo.DataDesconto : QDate();
    const QString endereco = QStringList{s.Logradouro, s.Numero, s.Bairro, s.Cidade, s.UF}.join(u' ');

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Zeros(2, 20)
        .Num(21, 30, c.Agencia() + c.AgenciaDigito, u"Agência"_s)
        .Num(31, 37, c.CodigoCedente, u"Código do beneficiário"_s)
        .Alfa(38, 62, seuNumero, u"Seu número"_s)
        .Zeros(63, 70)
        .Fixo(71, 81, nosso, u"Nosso número"_s)
        .Fixo(82, 82, digito, u"Dígito do nosso número"_s)
        .Valor(83, 92, titulo.ValorDescontoAntDia, u"Desconto por dia"_s)
        .Fixo(93, 93, c.ResponEmissao == TDODaResponEmissao::tbCliEmite ? u"2"_s : u"1"_s, u"Emissão"_s)
        .Fixo(94, 94, u"N"_s)
        .Brancos(95, 108)
        .Fixo(109, 110, comando, u"Código do comando"_s)
        .Alfa(111, 120, documento, u"Número do documento"_s)
        .Data(121, 126, vencimento, u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Zeros(140, 147)
        .Alfa(148, 149, especie, u"Espécie do título"_s)
        .Fixo(150, 150, u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 160, instrucoes, u"Instruções"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Data(174, 179, dataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Zeros(193, 205)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, PessoaCodigo(s.Pessoa), u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(s.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, s.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, endereco, u"Endereço do pagador"_s)
        .Alfa(315, 326, titulo.Mensagem.value(0), u"Mensagem"_s)
        // The CEP's digits: a hyphen typed in it would push the last digit out of the field.
        .Alfa(327, 334, OnlyNumber(s.CEP), u"CEP do pagador"_s)
        .Brancos(335, 335)
        .Num(336, 349, OnlyAlphaNum(a.CNPJCPF).toUpper(), u"CNPJ/CPF do sacador avalista"_s)
        .Fixo(350, 351, PessoaCodigo(a.Pessoa), u"Tipo de inscrição do sacador avalista"_s)
        .Alfa(352, 394, a.NomeAvalista, u"Nome do sacador avalista"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    const QString primeiro = Maiusculas(r.Texto());

    QString segundo;
    if (titulo.Mensagem.size() > 1) {
        TDODaRegistroCNAB m = Registro(u"Mensagens CNAB 400"_s, 400);
        m.Fixo(1, 1, u"2"_s)
            .Alfa(2, 81, titulo.Mensagem.value(1), u"Mensagem 2"_s)
            .Alfa(82, 161, titulo.Mensagem.value(2), u"Mensagem 3"_s)
            .Alfa(162, 241, titulo.Mensagem.value(3), u"Mensagem 4"_s)
            .Alfa(242, 321, titulo.Mensagem.value(4), u"Mensagem 5"_s)
            .Brancos(322, 366)
            .Fixo(367, 369, carteira, u"Carteira"_s)
            .Zeros(370, 394)
            .Num(395, 400, linhas.size() + 2, u"Sequência do registro"_s);
        segundo = Maiusculas(m.Texto());
    }
    linhas.append(primeiro);
    if (!segundo.isEmpty())
        linhas.append(segundo);
}


// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoBradescoSICOOB::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kRemessa, codigo, T::toRemessaRegistrar);
}

TDODaTipoOcorrencia TDODaBancoBradescoSICOOB::CodigoParaTipoOcorrencia(int codigo)
{
    if (codigo == 99)
        return T::toRetornoRegistroRecusado;
    return TipoDe(kBradescoSICOOBRetorno, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoBradescoSICOOB::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kBradescoSICOOBRetorno, tipo, u"02"_s);
}

QString TDODaBancoBradescoSICOOB::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(kBradescoSICOOBDescricoes, TipoOcorrenciaParaCodigo(tipo).toInt());
}

QString TDODaBancoBradescoSICOOB::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    QString texto;
    switch (tipo) {
    case T::toRetornoRegistroConfirmado: texto = TextoDe(kBradescoSICOOBRegistroConfirmado, motivo); break;
    case T::toRetornoRegistroRecusado: texto = TextoDe(kBradescoSICOOBRegistroRecusado, motivo); break;
    case T::toRetornoBaixadoViaArquivo: texto = TextoDe(kBradescoSICOOBBaixadoViaArquivo, motivo); break;
    case T::toRetornoBaixadoInstAgencia: texto = TextoDe(kBradescoSICOOBBaixadoInstAgencia, motivo); break;
    case T::toRetornoEntradaRejeitaCEPIrregular: texto = TextoDe(motivos::kEntradaRejeitaCEPIrregular, motivo); break;
    case T::toRetornoDebitoTarifas: texto = TextoDe(kBradescoSICOOBDebitoTarifas, motivo); break;
    case T::toRetornoDesagendamentoDebitoAutomatico: texto = TextoDe(kDesagendamentoDebitoAutomatico, motivo); break;
    case T::toRetornoBaixaRejeitada: texto = TextoDe(motivos::kBaixaRejeitada, motivo); break;
    case T::toRetornoAlteracaoOutrosDadosRejeitada: texto = TextoDe(motivos::kOutrosDadosRejeitados, motivo); break;
    case T::toRetornoComandoRecusado: texto = TextoDe(kComandoRecusado, motivo); break;
    default: break;
    }
    return texto.isEmpty() ? doda::PadLeft(QString::number(motivo), 2, u'0').left(2) + u" - Outros Motivos"_s : texto;
}

// ---------------------------------------------------------------- return file

void TDODaBancoBradescoSICOOB::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const RestaurarLayout restaurar(*this);
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != NumeroCorrespondente)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, false);

    const QString nome = h.Alfa(47, 76).trimmed();
    const QString agencia = h.Alfa(101, 100 + TamanhoAgencia).trimmed();
    const QString agenciaDigito = h.Alfa(105, 105);
    const QString conta = h.Alfa(106, 105 + TamanhoConta).trimmed();
    const QString contaDigito = h.Alfa(113, 113);
    boleto.NumeroArquivo = h.Num(109, 113);
    boleto.DataArquivo = DataDe(h, 95, 100);

    // A file of a header and a trailer has no detail to give the beneficiary's document and
    // person kind: the beneficiary stays as it is.
    const bool temDetalhe = linhas.size() > 2;
    const TDODaLinhaCNAB d1(linhas.at(1), 1);
    const QString documento = temDetalhe ? d1.Alfa(4, 17) : QString();
    ValidarCedenteRetorno(agencia, conta, documento, false);
    if (temDetalhe) {
        cedente.TipoInscricao = d1.Num(2, 3) == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = agenciaDigito;
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
    }
    boleto.LimparListadeBoletos();

    static const int kSempre[] = {2, 6, 9, 10, 15, 17};
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(1, 1) != u"1"_s)
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.SetNossoNumero(l.Alfa(76, 81));
        titulo.SetCarteira(l.Alfa(108, 108));
        const int ocorrencia = l.Num(109, 110);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(ocorrencia);
        titulo.DataOcorrencia = DataDe(l, 111, 116);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        if (l.Alfa(147, 148) != u"00"_s)
            titulo.SetVencimento(DataDe(l, 147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        titulo.ValorOutrasDespesas = l.Valor(189, 201);
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        if (l.Num(296, 301) != 0)
            titulo.DataCredito = DataDe(l, 296, 301);

        if (ocorrencia == 19) {
            const QString aceite = l.Alfa(295, 295);
            AdicionarMotivo(titulo, aceite, aceite == u"A"_s ? u"A - Aceito"_s : u"D - Desprezado"_s);
            continue;
        }
        const bool sempre = std::find(std::begin(kSempre), std::end(kSempre), ocorrencia) != std::end(kSempre);
        for (int m = 0; m < 5; ++m) {
            QString motivo = l.Alfa(319 + 2 * m, 320 + 2 * m);
            if (motivo == u"  "_s)
                motivo = u"00"_s;
            const int numero = NumeroEstrito(motivo);
            if (m == 0 && !sempre && numero == 0)
                AdicionarMotivo(titulo, u"00"_s, u"Sem Motivo"_s);
            else if (m == 0 || numero != 0)
                AdicionarMotivo(titulo, motivo, DescricaoMotivoRejeicao(titulo.OcorrenciaOriginal().Tipo, numero));
        }
    }
}

} // namespace doda
