#include "DODaBancoAlfa.h"
#include "DODaBancoApoio.h"

#include "doda/banking/boleto/DODaBoleto.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::Literals::StringLiterals;
using T = TDODaTipoOcorrencia;

namespace {

const apoio::CodigoTipo kAlfaRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarExclusivoCliente},
    {8, T::toRemessaAlterarNumeroTituloBeneficiario},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaNaoProtestar},
    {18, T::toRemessaSustarProtestoBaixarTitulo},
    {19, T::toRemessaSustarProtestoManterCarteira},
    {31, T::toRemessaAlterarOutrosDados},
};

const apoio::Ocorrencia kAlfaOcorrencias[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06-Liquidação normal"},
    {7, T::toRetornoLiquidadoPorConta, "07-Liquidação por conta"},
    {9, T::toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {10, T::toRetornoBaixadoInstAgencia, "10-Baixado conforme instruções da Agência"},
    {11, T::toRetornoTituloEmSer, "11-Em Ser – Arquivo de títulos pendentes"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, T::toRetornoTituloPagoEmCheque, "16-Título Pago em Cheque – Vinculado"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {18, T::toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, T::toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, T::toRetornoTituloPagamentoCancelado, "22-Título Com Pagamento Cancelado"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {24, T::toRetornoEntradaRejeitaCEPIrregular, "24-Entrada rejeitada por CEP Irregular"},
    {27, T::toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {28, T::toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {32, T::toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {33, T::toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, T::toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, T::toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {68, T::toRetornoAcertoDadosRateioCredito, "68-Acerto dos dados do rateio de Crédito"},
    {69, T::toRetornoCancelamentoDadosRateio, "69-Cancelamento dos dados do rateio"},
};

const apoio::Texto kRegistroConfirmado[] = {
    {0, "00-Ocorrencia aceita"},
    {1, "01-Codigo de banco inválido"},
    {4, "04-Cod. movimentacao nao permitido p/ a carteira"},
    {15, "15-Caracteristicas de Cobranca Imcompativeis"},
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
    {76, "76-Sacado eletrônico DDA"},
    {86, "86-Seu número do documento inválido"},
    {89, "89-Email sacado nao enviado - Titulo com debito automatico"},
    {90, "90-Email sacado nao enviado - Titulo com cobranca sem registro"},
};

const apoio::Texto kRegistroRecusado[] = {
    {2, "02– Código do registro detalhe inválido"},
    {3, "03– Código da ocorrência inválida"},
    {4, "04– Código de ocorrência não permitida para a carteira"},
    {5, "05– Código de ocorrência não numérico"},
    {7, "07– Agência/conta/Digito - |Inválido"},
    {8, "08– Nosso número inválido"},
    {9, "09– Nosso número duplicado"},
    {10, "10– Carteira inválida"},
    {16, "16– Data de vencimento inválida"},
    {18, "18– Vencimento fora do prazo de operação"},
    {20, "20– Valor do Título inválido"},
    {21, "21– Espécie do Título inválida"},
    {22, "22– Espécie não permitida para a carteira"},
    {24, "24– Data de emissão inválida"},
    {38, "38– Prazo para protesto inválido"},
    {44, "44– Agência Cedente não prevista"},
    {50, "50– CEP irregular - Banco Correspondente"},
    {63, "63– Entrada para Título já cadastrado"},
    {65, "65– Limite excedido"},
    {68, "68– Débito não agendado - erro nos dados de remessa"},
    {69, "69– Débito não agendado - Sacado não consta no cadastro de autorizante"},
    {70, "70– Débito não agendado - Cedente não autorizado pelo Sacado"},
    {71, "71– Débito não agendado - Cedente não participa do débito Automático"},
    {72, "72– Débito não agendado - Código de moeda diferente de R$"},
    {73, "73– Débito não agendado - Data de vencimento inválida"},
    {74, "74– Débito não agendado - Conforme seu pedido, Título não registrado"},
    {75, "75– Débito não agendado – Tipo de número de inscrição do debitado inválido"},
};

const apoio::Texto kInstrucaoRejeitada[] = {
    {1, "01- Código do Banco inválido"},
    {2, "02- Código do registro detalhe inválido"},
    {4, "04- Código de ocorrência não permitido para a carteira"},
    {5, "05- Código de ocorrência não numérico"},
    {7, "07- Agência/Conta/dígito inválidos"},
    {8, "08- Nosso número inválido"},
    {10, "10- Carteira inválida"},
    {15, "15- Características da cobrança incompatíveis"},
    {16, "16- Data de vencimento inválida"},
    {17, "17- Data de vencimento anterior a data de emissão"},
    {18, "18- Vencimento fora do prazo de operação"},
    {20, "20- Valor do título inválido"},
    {21, "21- Espécie do Título inválida"},
    {22, "22- Espécie não permitida para a carteira"},
    {24, "24- Data de emissão inválida"},
    {28, "28- Código de desconto via Telebradesco inválido"},
    {29, "29- Valor do desconto maior/igual ao valor do Título"},
    {30, "30- Desconto a conceder não confere"},
    {31, "31- Concessão de desconto - Já existe desconto anterior"},
    {33, "33- Valor do abatimento inválido"},
    {34, "34- Valor do abatimento maior/igual ao valor do Título"},
    {36, "36- Concessão abatimento - Já existe abatimento anterior"},
    {38, "38- Prazo para protesto inválido"},
    {39, "39- Pedido de protesto não permitido para o Título"},
    {40, "40- Título com ordem de protesto emitido"},
    {41, "41- Pedido cancelamento/sustação para Título sem instrução de protesto"},
    {42, "42- Código para baixa/devolução inválido"},
    {45, "45- Nome do Sacado não informado"},
    {46, "46- Tipo/número de inscrição do Sacado inválidos"},
    {47, "47- Endereço do Sacado não informado"},
    {48, "48- CEP Inválido"},
    {50, "50- CEP referente a um Banco correspondente"},
    {53, "53- Tipo de inscrição do sacador avalista inválidos"},
    {60, "60- Movimento para Título não cadastrado"},
    {77, "77- Transferência para desconto não permitido para a carteira do título"},
    {85, "85- Título com pagamento vinculado"},
    {86, "86- Seu número inválido"},
};

const apoio::Texto kAlteracaoOutrosDadosRejeitada[] = {
    {1, "01- Código do Banco inválido"},
    {4, "04- Código de ocorrência não permitido para a carteira"},
    {5, "05- Código da ocorrência não numérico"},
    {8, "08- Nosso número inválido"},
    {15, "15- Característica da cobrança incompatível"},
    {16, "16- Data de vencimento inválido"},
    {17, "17- Data de vencimento anterior a data de emissão"},
    {18, "18- Vencimento fora do prazo de operação"},
    {24, "24- Data de emissão Inválida"},
    {29, "29- Valor do desconto maior/igual ao valor do Título"},
    {30, "30- Desconto a conceder não confere"},
    {31, "31- Concessão de desconto já existente (Desconto anterior)"},
    {33, "33- Valor do abatimento inválido"},
    {34, "34- Valor do abatimento maior/igual ao valor do Título"},
    {38, "38- Prazo para protesto inválido"},
    {39, "39- Pedido de protesto não permitido para o Título"},
    {40, "40- Título com ordem de protesto emitido"},
    {42, "42- Código para baixa/devolução inválido"},
    {60, "60- Movimento para Título não cadastrado"},
    {85, "85- Título com Pagamento Vinculado"},
};

const apoio::Texto kBaixaRejeitada[] = {
    {4, "04- Código de ocorrência não permitido para a carteira"},
    {7, "07- Agência/Conta/dígito inválidos"},
    {8, "08- Nosso número inválido"},
    {10, "10- Carteira inválida"},
    {15, "15- Carteira/Agência/Conta/nosso número inválidos"},
    {40, "40- Título com ordem de protesto emitido"},
    {42, "42- Código para baixa/devolução via Telebradesco inválido"},
    {60, "60- Movimento para Título não cadastrado"},
    {77, "77- Transferência para desconto não permitido para a carteira"},
    {85, "85- Título com pagamento vinculado"},
};

const apoio::Texto kBaixadoInstAgencia[] = {
    {0, "00- Baixado conforme instrucoes na agencia"},
    {14, "14- Titulo protestado"},
    {15, "15- Titulo excluido"},
    {16, "16- Titulo baixado pelo banco por decurso de prazo"},
    {20, "20- Titulo baixado e transferido para desconto"},
};

const apoio::Texto kDebitoTarifas[] = {
    {3, "03- Tarifa de sustação"},
    {4, "04- Tarifa de protesto"},
    {8, "08- Custas de protesto"},
};

const apoio::Texto kLiquidado[] = {
    {0, "00- Titulo pago com dinheiro"},
    {15, "15- Titulo pago com cheque"},
};

const apoio::Texto kLiquidadoOutros[] = {
    {0, "00- Pago com dinheiro"},
    {15, "15- Pago com cheque"},
};

const apoio::Texto kDesagendamento[] = {
    {81, "81- Tentativas esgotadas, baixado"},
    {82, "82- Tentativas esgotadas, pendente"},
};

const apoio::Texto kBaixadoViaArquivo[] = {{10, "10- Baixa comandada pelo cliente"}};
const apoio::Texto kCEPIrregular[] = {{48, "48- CEP invalido"}};

qint64 AlfaValor(const QString& texto)
{
    qint64 valor = 0;
    return StrIsInteger(texto, &valor) ? valor : 0;
}

// The whole number as `largura` digits; a longer one keeps its first digits.
QString AlfaDigitos(qint64 valor, int largura)
{
    return doda::PadLeft(QString::number(valor), largura, u'0');
}

// Puts the agency width back when the reading ends, failed or not.
struct RestaurarAgencia {
    TDODaBancoAlfa* layout;
    ~RestaurarAgencia() { layout->TamanhoAgenciaRetorno(); }
};

} // namespace

TDODaBancoAlfa::TDODaBancoAlfa(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Digito = 2;
    Nome = u"BANCO ALFA S.A."_s;
    Numero = 25;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 5;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    CodigoSistemaCNAB400 = u"32"_s;
    ModuloMultiplicadorInicial = 0;
    ModuloMultiplicadorFinal = 7;
}

QString TDODaBancoAlfa::TextoLocalPagamento()
{
    return u"Pagável em qualquer Banco, mesmo após o vencimento."_s;
}

QString TDODaBancoAlfa::MontarTextoCalculoNossoNumero(TDODaTitulo& titulo)
{
    const QString nosso = doda::PadLeft(titulo.NossoNumero(), TamanhoMaximoNossoNum, u'0');
    const QString carteira = titulo.Carteira();
    if (carteira == u"11"_s || carteira == u"21"_s || carteira == u"31"_s || carteira == u"41"_s)
        return u"00"_s + nosso;
    return carteira + nosso;
}

QString TDODaBancoAlfa::FormatarDigitoNossoNumero()
{
    return CalcDigito.ModuloFinal() == 1 ? u"0"_s : QString::number(CalcDigito.DigitoFinal());
}

void TDODaBancoAlfa::MontarNossoNumeroComDigito(TDODaTitulo& titulo, QString& nossoNumero, QString& digito)
{
    if (Cedente().ResponEmissao == TDODaResponEmissao::tbBancoEmite) {
        nossoNumero = QString(AjustarNossoNumero(titulo.Carteira(), titulo.NossoNumero(), QString()), u'0');
        digito = u"0"_s;
        return;
    }
    nossoNumero = doda::PadLeft(titulo.NossoNumero(), TamanhoMaximoNossoNum, u'0');
    digito = CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoAlfa::MontarCampoLivre(const TDODaTitulo& titulo)
{
    TDODaTitulo& t = const_cast<TDODaTitulo&>(titulo);
    const TDODaCedente& c = Cedente();
    QString nosso, digito;
    MontarNossoNumeroComDigito(t, nosso, digito);
    return AlfaDigitos(AlfaValor(c.Agencia()), 4) + AlfaDigitos(AlfaValor(titulo.Carteira()), 2) + AlfaDigitos(AlfaValor(nosso), 10) + digito
           + doda::PadLeft(QString(c.Conta() + c.ContaDigito).right(7), 7, u'0') + u'0';
}

QString TDODaBancoAlfa::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return AlfaDigitos(AlfaValor(OnlyNumber(titulo.NossoNumero())), 10) + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoAlfa::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return AlfaDigitos(AlfaValor(c.Agencia()), 4) + u'/' + AlfaDigitos(AlfaValor(OnlyNumber(c.Conta())), 7) + c.ContaDigito;
}

QString TDODaBancoAlfa::CodigoEspecieDocumento(const TDODaTitulo& titulo)
{
    const QString especie = TrimCtrl(titulo.EspecieDoc);
    if (especie == u"DM"_s)
        return u"01"_s;
    if (especie == u"NP"_s)
        return u"02"_s;
    if (especie == u"RC"_s)
        return u"03"_s;
    if (especie == u"NS"_s)
        return u"04"_s;
    if (especie == u"CH"_s)
        return u"05"_s;
    return u"99"_s;
}

QString TDODaBancoAlfa::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return apoio::CodigoDe(kAlfaRemessa, tipo, u"01"_s);
}

TDODaTipoOcorrencia TDODaBancoAlfa::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return apoio::TipoDe(kAlfaRemessa, codigo, T::toRemessaRegistrar);
}

void TDODaBancoAlfa::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    QString nosso, digito;
    MontarNossoNumeroComDigito(titulo, nosso, digito);

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Brancos(2, 20)
        .Fixo(21, 21, u"0"_s)
        .Fixo(22, 24, AlfaDigitos(AlfaValor(titulo.Carteira().trimmed()), 3), u"Carteira"_s)
        .Fixo(25, 29, AlfaDigitos(AlfaValor(OnlyNumber(c.Agencia())), 5), u"Agência"_s)
        .Fixo(30, 36, AlfaDigitos(AlfaValor(OnlyNumber(c.Conta())), 7), u"Conta"_s)
        .Num(37, 37, TrimCtrl(c.ContaDigito), u"Dígito da conta"_s)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Num(63, 65, Numero, u"Número do banco"_s)
        .Fixo(66, 70, u"00000"_s)
        .Fixo(71, 81, nosso, u"Nosso número"_s)
        .Fixo(82, 82, digito, u"Dígito do nosso número"_s)
        .Valor(83, 92, titulo.ValorDescontoAntDia, u"Desconto por dia de antecipação"_s)
        .Fixo(93, 93, CodigoEmissorBoleto(titulo), u"Emissão do boleto"_s)
        .Brancos(94, 94)
        .Alfa(95, 104, c.Operacao, u"Operação"_s)
        .Brancos(105, 108)
        .Fixo(109, 110, TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo), u"Ocorrência"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Zeros(140, 147)
        .Alfa(148, 149, CodigoEspecieDocumento(titulo), u"Espécie do título"_s)
        .Fixo(150, 150, CodigoAceite(titulo), u"Aceite"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 160, CodigoInstrucoesProtestoBaixa(titulo), u"Instruções"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros de mora"_s)
        .Fixo(174, 179, FormatarDataValorDesconto(titulo, u"ddMMyy"_s), u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, CodigoTipoPessoaSacado(titulo), u"Tipo de inscrição do sacado"_s)
        .Num(221, 234, OnlyCPFCNPJAlphaNum(sacado.CNPJCPF), u"CNPJ/CPF do sacado"_s)
        .Alfa(235, 274, sacado.NomeSacado, u"Nome do sacado"_s)
        .Alfa(275, 314, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento, u"Endereço do sacado"_s)
        .Brancos(315, 326)
        .Alfa(327, 334, sacado.CEP, u"CEP do sacado"_s)
        .Num(335, 349, OnlyCPFCNPJAlphaNum(sacado.SacadoAvalista().CNPJCPF), u"CNPJ/CPF do avalista"_s)
        .Brancos(350, 351)
        .Alfa(352, 394, sacado.SacadoAvalista().NomeAvalista, u"Nome do avalista"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
    const QString mensagem = GerarRegistroMensagemCNAB400(titulo, int(linhas.size()));
    if (!mensagem.isEmpty())
        linhas.append(Maiusculas(mensagem));
}

QString TDODaBancoAlfa::GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia)
{
    if (titulo.Mensagem.size() < 2)
        return QString();
    const TDODaCedente& c = Cedente();
    QString nosso, digito;
    MontarNossoNumeroComDigito(titulo, nosso, digito);
    TDODaRegistroCNAB r = Registro(u"Mensagem CNAB 400"_s, 400);
    r.Fixo(1, 1, u"2"_s);
    for (int i = 1; i <= 4; ++i)
        r.Alfa(2 + (i - 1) * 80, 81 + (i - 1) * 80, TiraAcentos(titulo.Mensagem.value(i)), u"Mensagem %1"_s.arg(i + 1));
    r.Brancos(322, 366)
        .Fixo(367, 369, AlfaDigitos(AlfaValor(titulo.Carteira().trimmed()), 3), u"Carteira"_s)
        .Fixo(370, 374, AlfaDigitos(AlfaValor(OnlyNumber(c.Agencia())), 5), u"Agência"_s)
        .Fixo(375, 381, AlfaDigitos(AlfaValor(OnlyNumber(c.Conta())), 7), u"Conta"_s)
        .Fixo(382, 382, AlfaDigitos(AlfaValor(OnlyNumber(c.ContaDigito)), 1), u"Dígito da conta"_s)
        .Fixo(383, 393, nosso, u"Nosso número"_s)
        .Fixo(394, 394, digito, u"Dígito do nosso número"_s)
        .Num(395, 400, sequencia + 1, u"Sequência do registro"_s);
    return r.Texto();
}

// ---------------------------------------------------------------- CNAB 400 return

int TDODaBancoAlfa::TamanhoAgenciaRetorno()
{
    TamanhoAgencia = 5;
    return TamanhoAgencia;
}

void TDODaBancoAlfa::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    // The file carries a four-digit agency; the layout's width of five comes back afterwards.
    const RestaurarAgencia restaurar{this};
    TamanhoAgencia = 4;
    if (!linhas.isEmpty() && TDODaLinhaCNAB(linhas.first()).Num(77, 79, -1) == Numero)
        apoio::ConferirTrailer(linhas, Boleto().NomeArqRetorno, false);
    TDODaBancoClass::LerArquivoRetornoCNAB400(linhas);
}

TDODaTipoOcorrencia TDODaBancoAlfa::CodigoParaTipoOcorrencia(int codigo)
{
    return apoio::TipoDe(kAlfaOcorrencias, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoAlfa::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return apoio::CodigoDe(kAlfaOcorrencias, tipo, u"02"_s);
}

QString TDODaBancoAlfa::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return apoio::TextoDe(kAlfaOcorrencias, StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0));
}

QString TDODaBancoAlfa::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    QString texto;
    switch (tipo) {
    case T::toRetornoRegistroConfirmado: texto = apoio::TextoDe(kRegistroConfirmado, motivo); break;
    case T::toRetornoRegistroRecusado: texto = apoio::TextoDe(kRegistroRecusado, motivo); break;
    case T::toRetornoInstrucaoRejeitada: texto = apoio::TextoDe(kInstrucaoRejeitada, motivo); break;
    case T::toRetornoAlteracaoOutrosDadosRejeitada: texto = apoio::TextoDe(kAlteracaoOutrosDadosRejeitada, motivo); break;
    case T::toRetornoBaixaRejeitada: texto = apoio::TextoDe(kBaixaRejeitada, motivo); break;
    case T::toRetornoBaixadoInstAgencia: texto = apoio::TextoDe(kBaixadoInstAgencia, motivo); break;
    case T::toRetornoDebitoTarifas: texto = apoio::TextoDe(kDebitoTarifas, motivo); break;
    case T::toRetornoLiquidado: texto = apoio::TextoDe(kLiquidado, motivo); break;
    case T::toRetornoLiquidadoAposBaixaOuNaoRegistro:
    case T::toRetornoLiquidadoEmCartorio: texto = apoio::TextoDe(kLiquidadoOutros, motivo); break;
    case T::toRetornoDesagendamentoDebitoAutomatico: texto = apoio::TextoDe(kDesagendamento, motivo); break;
    case T::toRetornoBaixadoViaArquivo: texto = apoio::TextoDe(kBaixadoViaArquivo, motivo); break;
    case T::toRetornoEntradaRejeitaCEPIrregular: texto = apoio::TextoDe(kCEPIrregular, motivo); break;
    default: break;
    }
    return texto.isEmpty() ? apoio::OutrosMotivos(motivo) : texto;
}

QString TDODaBancoAlfa::DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo)
{
    qint64 numero = 0;
    return StrIsInteger(motivo, &numero) ? DescricaoMotivoRejeicao(tipo, int(numero)) : QString();
}

} // namespace doda
