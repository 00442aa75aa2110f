#include "DODaBancoCredisan.h"

#include "DODaBancoApoio.h"

#include <QDir>
#include <QFileInfo>

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

const Ocorrencia kCredisanOcorrencias[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Confirmação de Entrada de Título"},
    {3, T::toRetornoComandoRecusado, "03-Comando recusado"},
    {4, T::toRetornoTransferenciaCarteiraEntrada, "04-Transferencia de Carteira - Entrada"},
    {5, T::toRetornoLiquidadoSemRegistro, "05-Liquidado sem registro"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {9, T::toRetornoBaixaAutomatica, "09-Baixa de Título"},
    {10, T::toRetornoBaixaSolicitada, "10-Baixa Solicitada"},
    {11, T::toRetornoTituloEmSer, "11-Titulos em Ser"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Alteração de Vencimento do Titulo"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de recebimento de instruções para protesto"},
    {20, T::toRetornoDebitoEmConta, "20-Débito em Conta"},
    {21, T::toRetornoNomeSacadoAlterado, "21-Alteração do Nome do Sacado"},
    {22, T::toRetornoEnderecoSacadoAlterado, "22-Alteração do Endereço do Sacado"},
    {23, T::toRetornoEntradaEmCartorio, "23-Encaminhamento para protesto"},
    {24, T::toRetornoProtestoSustado, "24-Sustar Protesto"},
    {25, T::toRetornoJurosDispensados, "25-Dispensar Juros"},
    {26, T::toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, T::toRetornoConfirmacaoAlteracaoJurosMora, "27-Confirmação de Alteração de Dados"},
    {28, T::toRetornoManutencaoTituloVencido, "28-Manutenção de titulo vencido"},
    {30, T::toRetornoAlteracaoDadosRejeitados, "30-Alteração de Dados Rejeitada"},
    {96, T::toRetornoDespesasProtesto, "96-Despesas de Protesto"},
    {97, T::toRetornoDespesasSustacaoProtesto, "97-Despesas de Sustação de Protesto"},
    {98, T::toRetornoDebitoCustasAntecipadas, "98-Débito de Custas Antecipadas"},
};

const CodigoTipo kMovimento[] = {
    {2, T::toRemessaBaixar},
    {3, T::toRemessaDebitarEmConta},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarControleParticipante},
    {8, T::toRemessaAlterarNumeroControle},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {11, T::toRemessaDispensarJuros},
    {12, T::toRemessaAlterarNomeEnderecoSacado},
    {30, T::toRemessaRecusaAlegacaoSacado},
    {31, T::toRemessaOutrasOcorrencias},
    {34, T::toRemessaBaixaporPagtoDiretoCedente},
};

const Texto kCredisanEspecies[] = {
    {1, "DM"}, {2, "NP"}, {3, "NS"}, {5, "RC"}, {6, "DR"}, {8, "LC"}, {9, "WR"}, {10, "CQ"}, {12, "DS"},
    {13, "ND"}, {14, "TM"}, {15, "TS"}, {18, "FT"}, {20, "AS"}, {21, "ME"}, {22, "PC"}, {99, "OT"},
};

[[noreturn]] void CredisanNaoPermitido()
{
    throw platform::Exception(u"Não permitido para o layout deste banco."_s);
}

// A monthly rate in ten-thousandths, as digits only: a rate with more decimals is rounded half to
// even rather than written with its decimal separator.
qint64 TaxaDigitos(double taxa)
{
    return RoundToEven(taxa * 10000);
}

} // namespace

TDODaBancoCredisan::TDODaBancoCredisan(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 89;
    Digito = 2;
    TamanhoMaximoNossoNum = 7;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 1;
    CodigosMoraAceitos = QStringLiteral("2");
    Nome = QStringLiteral("CREDISANCED");
}

// Modulo 11 with weights 9 down to 2 from the right; the remainder is the digit, 10 gives "X".
QString TDODaBancoCredisan::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    const QString digitos = titulo.NossoNumero();
    int soma = 0, peso = 9;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos.at(i);
        if (c < u'0' || c > u'9')
            continue;
        soma += (c.unicode() - u'0') * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int resto = soma % 11;
    return resto == 10 ? u"X"_s : QString::number(resto);
}

QString TDODaBancoCredisan::MontarCampoLivre(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    return doda::PadLeft(titulo.Carteira().trimmed(), 1, u'0') + doda::PadLeft(c.Agencia().trimmed(), 4, u'0')
           + doda::PadLeft(c.Modalidade.trimmed(), 2, u'0') + doda::PadLeft(c.Conta().trimmed(), 7, u'0')
           + doda::PadLeft(titulo.NossoNumero(), 8, u'0')
           + IntToStrZeroCampo(titulo.Parcela, 3, u"Parcela"_s);
}

QString TDODaBancoCredisan::CarteiraFormatada(const TDODaTitulo& titulo)
{
    return doda::PadLeft(titulo.Carteira(), 2, u'0');
}

QString TDODaBancoCredisan::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return CarteiraFormatada(titulo) + u" / "_s + titulo.NossoNumero() + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoCredisan::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + QString::number(StrToIntDef(c.Conta(), 0)) + u'-'
           + c.ContaDigito;
}

// The account, its digit and the day; "01", "02" ... before the extension while a file of that
// name is in the remittance folder.
QString TDODaBancoCredisan::NomeArquivoRemessa()
{
    TDODaBoleto& boleto = Boleto();
    const TDODaCedente& c = Cedente();
    const QDir pasta(boleto.DirArqRemessa);
    const QString base = doda::PadLeft(c.Conta(), 9, u'0') + doda::PadLeft(c.ContaDigito, 1, u'0')
                         + boleto.Agora().date().toString(u"ddMMyyyy"_s);
    QString nome = pasta.filePath(base + u".REM"_s);
    const int digitos = std::clamp(DigitosSequenciaRemessa, 1, 9);
    qint64 limite = 1;
    for (int i = 0; i < digitos; ++i)
        limite *= 10;
    for (qint64 n = 1; QFileInfo::exists(nome); ++n) {
        if (n >= limite)
            throw EDODaBoleto(u"Não há nome livre para o arquivo de remessa de hoje na pasta:\r\n"_s
                              + boleto.DirArqRemessa);
        nome = pasta.filePath(base + IntToStrZero(n, digitos) + u".REM"_s);
    }
    return nome;
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoCredisan::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 19, u"01REMESSA01COBRANÇA"_s)
        .Brancos(20, 26)
        .Num(27, 30, c.Agencia().right(4), u"Agência"_s)
        .Fixo(31, 31, c.AgenciaDigito.isEmpty() ? u"0"_s : c.AgenciaDigito.left(1))
        .Num(32, 39, c.Conta(), u"Conta"_s)
        .Fixo(40, 40, c.ContaDigito.isEmpty() ? u"0"_s : c.ContaDigito.left(1))
        .Num(41, 46, c.Convenio.trimmed(), u"Convênio"_s)
        .Alfa(47, 76, Nome, u"Nome do banco"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 94, Nome.toUpper(), u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Num(101, 107, numeroRemessa, u"Número da remessa"_s)
        .Brancos(108, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

QString TDODaBancoCredisan::GerarHeaderRemessaCNAB240(int)
{
    CredisanNaoPermitido();
}

void TDODaBancoCredisan::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const TDODaSacadoAvalista& a = s.SacadoAvalista();

    const bool cliente = c.ResponEmissao == TDODaResponEmissao::tbCliEmite;
    const QString nossoNumero = cliente ? titulo.NossoNumero() : u"00000000000"_s;
    const QString digito = cliente ? CalcularDigitoNossoNumero(titulo) : u" "_s;
    const QString tipoSacado = s.Pessoa == TDODaPessoa::pFisica     ? u"01"_s
                               : s.Pessoa == TDODaPessoa::pJuridica ? u"02"_s
                                                                    : u"00"_s;
    int especie = 0;
    for (const Texto& e : kCredisanEspecies)
        if (titulo.EspecieDoc == QLatin1String(e.texto))
            especie = e.codigo;

    if (titulo.CodigoMoraJuros != TDODaCodigoJuros::cjTaxaMensal && titulo.CodigoMoraJuros != TDODaCodigoJuros::cjIsento)
        throw platform::Exception(u"Permitido somente Taxa Juros Mensal"_s);
    if (titulo.TipoMulta != 1 && titulo.TipoMulta != 2)
        throw platform::Exception(u"Permitido somente Taxa (Percentual) Multa Mensal"_s);
    if (titulo.MultaValorFixo)
        throw platform::Exception(u"Permitido somente Taxa Multa Mensal"_s);

    const QDate dataDesconto = Positivo(titulo.ValorDesconto) && titulo.DataDesconto.isValid()
                                       && titulo.DataDesconto > QDate(2000, 1, 1)
                                   ? titulo.DataDesconto : QDate();
    QString mensagem;
    if (!titulo.Mensagem.join(QString()).isEmpty())
        mensagem = titulo.Mensagem.first();
    else if (!a.CNPJCPF.isEmpty())
        mensagem = a.Pessoa == TDODaPessoa::pJuridica ? a.NomeAvalista.left(21) + u" CNPJ"_s + a.CNPJCPF
                                                      : a.NomeAvalista.left(25) + u" CPF"_s + a.CNPJCPF;
    const int dias = titulo.DiasDeNegativacao > 0 ? titulo.DiasDeNegativacao : titulo.DiasDeProtesto();

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Fixo(2, 3, c.TipoInscricao == TDODaPessoaCedente::pFisica ? u"01"_s : u"02"_s)
        .Num(4, 17, OnlyAlphaNum(c.CNPJCPF()), u"CNPJ/CPF da empresa"_s)
        .Num(18, 21, c.Agencia(), u"Agência"_s)
        .Alfa(22, 22, c.AgenciaDigito, u"Dígito da agência"_s)
        .Num(23, 30, c.Conta(), u"Conta"_s)
        .Alfa(31, 31, c.ContaDigito, u"Dígito da conta"_s)
        .Num(32, 37, c.Convenio.trimmed(), u"Convênio"_s)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Num(63, 73, nossoNumero, u"Nosso número"_s)
        .Alfa(74, 74, digito, u"Dígito do nosso número"_s)
        .Num(75, 76, titulo.Parcela, u"Parcela"_s)
        .Fixo(77, 78, u"00"_s)
        .Brancos(79, 81)
        .Fixo(82, 82, a.CNPJCPF.isEmpty() ? u" "_s : u"A"_s)
        .Fixo(83, 85, cliente ? u"109"_s : u"112"_s)
        .Zeros(86, 101)
        .Brancos(102, 106)
        .Num(107, 108, titulo.Carteira(), u"Carteira"_s)
        .Fixo(109, 110, CodigoDe(kMovimento, titulo.OcorrenciaOriginal().Tipo, u"01"_s))
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Num(140, 142, Numero, u"Número do banco"_s)
        .Num(143, 146, c.Agencia(), u"Agência"_s)
        .Fixo(147, 147, u"0"_s)
        .Num(148, 149, especie, u"Espécie do título"_s)
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Num(157, 158, titulo.Instrucao1, u"Instrução 1"_s)
        .Num(159, 160, titulo.Instrucao2, u"Instrução 2"_s)
        .Num(161, 166, TaxaDigitos(titulo.ValorMoraJuros), u"Taxa de juros"_s)
        .Num(167, 172, TaxaDigitos(titulo.PercentualMulta), u"Taxa de multa"_s)
        .Brancos(173, 173)
        .Data(174, 179, dataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, tipoSacado)
        .Num(221, 234, OnlyAlphaNum(s.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, s.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 311, s.Logradouro.trimmed() + u", "_s + s.Numero.trimmed() + u", "_s + s.Complemento.trimmed(),
              u"Endereço do pagador"_s)
        .Alfa(312, 326, s.Bairro.trimmed(), u"Bairro do pagador"_s)
        .AlfaDireita(327, 334, OnlyNumber(s.CEP), u"CEP do pagador"_s)
        .Alfa(335, 349, s.Cidade.trimmed(), u"Cidade do pagador"_s)
        .Alfa(350, 351, s.UF, u"UF do pagador"_s)
        .Alfa(352, 391, mensagem, u"Mensagem"_s)
        .Num(392, 393, dias, u"Dias de protesto"_s)
        .Brancos(394, 394)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(r.Texto());
}

// ---------------------------------------------------------------- return files

void TDODaBancoCredisan::LerArquivoRetornoCNAB240(const QStringList&)
{
    CredisanNaoPermitido();
}

void TDODaBancoCredisan::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const RestaurarLayout restaurar(*this);
    TamanhoMaximoNossoNum = 11;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, false);

    const QString nome = h.Alfa(47, 76).trimmed();
    const QString agencia = h.Alfa(27, 30).trimmed();
    const QString agenciaDigito = h.Alfa(31, 31);
    const QString conta = h.Alfa(32, 39).trimmed();
    const QString contaDigito = h.Alfa(40, 40);
    const QString codigo = h.Alfa(41, 46);
    boleto.NumeroArquivo = h.Num(101, 107);
    boleto.DataArquivo = DataDe(h, 95, 100);

    // The file's eight account columns are wider than the stored seven-digit account: the
    // account is compared without its leading zeros, or no file would ever match.
    qint64 numeroConta = 0;
    ValidarCedenteRetorno(agencia, StrIsInteger(conta, &numeroConta) ? QString::number(numeroConta) : conta, QString(),
                          false);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = agenciaDigito;
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
        cedente.Convenio = codigo;
    }

    boleto.LimparListadeBoletos();
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        const QString registro = l.Alfa(1, 1);
        if (registro != u"1"_s && registro != u"7"_s)
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        const int ocorrencia = l.Num(109, 110);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(ocorrencia);
        static const int kLiquidacao[] = {5, 6, 7, 8, 15, 46};
        if (std::find(std::begin(kLiquidacao), std::end(kLiquidacao), ocorrencia) != std::end(kLiquidacao)) {
            titulo.CodigoLiquidacao = l.Alfa(109, 110);
            titulo.CodigoLiquidacaoDescricao = DescricaoTipoOcorrencia(titulo.OcorrenciaOriginal().Tipo);
        }
        if ((ocorrencia >= 2 && ocorrencia <= 10) || ocorrencia == 85 || ocorrencia == 86) {
            const QString motivo = l.Alfa(81, 82);
            AdicionarMotivo(titulo, motivo,
                            DescricaoMotivoRejeicao(titulo.OcorrenciaOriginal().Tipo, StrToIntDef(motivo, 0)));
        }
        titulo.DataOcorrencia = DataDe(l, 111, 116);
        titulo.SetVencimento(DataDe(l, 147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorDespesaCobranca = l.Valor(182, 188);
        titulo.ValorOutrasDespesas = l.Valor(189, 201);
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        titulo.SetCarteira(l.Alfa(107, 108));
        if (boleto.LerNossoNumeroCompleto) {
            TamanhoMaximoNossoNum = 10;
            titulo.SetNossoNumero(l.Alfa(63, 72));
        } else {
            titulo.SetNossoNumero(l.Alfa(63, 73));
        }
        if (l.Num(176, 181) != 0)
            titulo.DataCredito = DataDe(l, 176, 181);
    }
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoCredisan::CodigoParaTipoOcorrencia(int codigo)
{
    return TipoDe(kCredisanOcorrencias, codigo, T::toTipoOcorrenciaNenhum);
}

QString TDODaBancoCredisan::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kCredisanOcorrencias, tipo, QString());
}

QString TDODaBancoCredisan::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const QString codigo = TipoOcorrenciaParaCodigo(tipo);
    return codigo.isEmpty() ? QString() : TextoDe(kCredisanOcorrencias, codigo.toInt());
}

TDODaTipoOcorrencia TDODaBancoCredisan::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kMovimento, codigo, T::toRemessaRegistrar);
}

} // namespace doda
