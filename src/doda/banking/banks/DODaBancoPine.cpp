#include "DODaBancoPine.h"
#include "DODaBancoApoio.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/EDODaBoleto.h"
#include "platform/base/Exceptions.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::Literals::StringLiterals;
using T = TDODaTipoOcorrencia;
using apoio::DataDe;

namespace {

const apoio::Ocorrencia kPineOcorrencias[] = {
    {2, T::toRetornoRegistroConfirmado, "Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "Liquidação Normal"},
    {8, T::toRetornoLiquidadoEmCartorio, "Liquidação em Cartório"},
    {9, T::toRetornoBaixaAutomatica, "Baixa Automática"},
    {10, T::toRetornoBaixaPorTerSidoLiquidado, "Baixa por ter sido liquidado"},
    {12, T::toRetornoAbatimentoConcedido, "Confirma Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, "Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "Vencimento Alterado"},
    {15, T::toRetornoBaixaRejeitada, "Baixa Rejeitada"},
    {16, T::toRetornoInstrucaoRejeitada, "Instrução Rejeitada"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "Confirma Recebimento de Ordem de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "Confirma Recebimento de Ordem de Sustação"},
    {22, T::toRetornoAlteracaoSeuNumero, "Seu número alterado"},
    {23, T::toRetornoEncaminhadoACartorio, "Título enviado para cartório"},
    {24, T::toRetornoRecebimentoInstrucaoNaoProtestar, "Confirma recebimento de ordem de não protestar"},
    {28, T::toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, "Débito de Tarifas/Custas – Correspondentes"},
    {40, T::toRetornoTarifaDeRelacaoDasLiquidacoes, "Tarifa de Entrada (debitada na Liquidação)"},
    {43, T::toRetornoBaixaPorProtesto, "Baixado por ter sido protestado"},
    {96, T::toRetornoTarifaInstrucao, "Tarifa Sobre Instruções – Mês anterior"},
    {97, T::toRetornoTarifaMensalBaixasCarteira, "Tarifa Sobre Baixas – Mês Anterior"},
};

const apoio::Texto kPineBaixaRejeitada[] = {
    {5, "05-Solicitação de baixa para título já baixado ou liquidado"},
    {6, "06-Solicitação de baixa para título não registrado no sistema"},
    {8, "08-Solicitação de baixa para título em float"},
};

const apoio::Texto kPineInstrucaoRejeitada[] = {
    {4, "04-Data de vencimento não numérica ou inválida"},
    {5, "05-Data de Vencimento inválida ou fora do prazo mínimo s"},
    {14, "14-Registro em duplicidade"},
    {19, "19-Data de desconto inválida ou maior que a data de vencimento"},
    {20, "20-Campo livre não informado"},
    {21, "21-Título não registrado no sistema"},
    {22, "22-Título baixado ou liquidado"},
    {26, "26-Espécie de documento inválida "},
    {27, "27-Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {28, "28-Título tem instrução de cartório ativa"},
    {29, "29-Título não tem instrução de carteira ativa"},
    {36, "36-Valor de permanência (mora) não numérico"},
    {37, "37-Título Descontado – Instrução não permitida para a carteira"},
    {38, "38-Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {39, "39-Título em cartório"},
    {40, "40-Instrução recusada – Reprovado no Represamento para Análise"},
    {44, "44-Título zerado ou em branco; ou não numérico na remessa"},
    {51, "51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {53, "53-Prazo de vencimento do título excede ao da contratação"},
    {57, "57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para "
         "protesto inválido."},
    {99, "99-Ocorrência desconhecida na remessa."},
};

const apoio::Texto kPineRegistroRecusado[] = {
    {3, "03-CEP inválido – Não temos cobrador – Cobrador não Localizado "},
    {4, "04-Sigla do Estado inválida "},
    {5, "05-Data de Vencimento inválida ou fora do prazo mínimo s"},
    {6, "06-Código do Banco inválido "},
    {8, "08-Nome do sacado não informado "},
    {10, "10-Logradouro não informado"},
    {14, "14-Registro em duplicidade"},
    {19, "19-Data de desconto inválida ou maior que a data de vencimento"},
    {20, "20-Valor de IOF não numérico"},
    {21, "21-Movimento para título não cadastrado no sistema "},
    {22, "22-Valor de desconto + abatimento maior que o valor do título "},
    {25, "25-CNPJ ou CPF do sacado inválido (aceito com restrições) "},
    {26, "26-Espécie de documento inválida "},
    {27, "27-Data de emissão do título inválida"},
    {28, "28-Seu número não informado"},
    {29, "29-CEP é igual a espaço ou zeros; ou não numérico"},
    {30, "30-Valor do título não numérico ou inválido "},
    {36, "36-Valor de permanência (mora) não numérico"},
    {37, "37-Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título "},
    {38, "38-Valor de desconto/abatimento não numérico ou inválido"},
    {39, "39-Valor de abatimento não numérico"},
    {42, "42-Título já existente em nossos registros. Nosso número não aceito "},
    {43, "43-Título enviado em duplicidade nesse movimento "},
    {44, "44-Título zerado ou em branco; ou não numérico na remessa "},
    {46, "46-Título enviado fora da faixa de Nosso Número, estipulada para o cliente"},
    {51, "51-Tipo/Número de Inscrição Sacador/Avalista Inválido "},
    {52, "52-Sacador/Avalista não informado"},
    {53, "53-Prazo de vencimento do título excede ao da contratação"},
    {54, "54-Banco informado não é nosso correspondente 140-142"},
    {55, "55-Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
    {56, "56-Nosso número no correspondente não foi informado"},
    {57, "57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para "
         "protesto inválido"},
    {58, "58-Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {60, "60-CNPJ/CPF do sacado inválido – título recusado"},
    {87, "87-Excede Prazo máximo entre emissão e vencimento"},
};

struct Especie {
    const char* especie;
    int codigo;
};
const Especie kEspecies[] = {{"DM", 1}, {"NP", 2}, {"CH", 3}, {"LC", 4}, {"RE", 5},
                             {"AS", 8}, {"DS", 12}, {"CD", 31}, {"OU", 99}};

bool Instrucao94(const TDODaTitulo& titulo)
{
    return titulo.Instrucao1 == u"94"_s || titulo.Instrucao2 == u"94"_s;
}

qint64 DiasDoVencimento(const TDODaTitulo& titulo, const QDate& data)
{
    return titulo.Vencimento().isValid() && data.isValid() ? titulo.Vencimento().daysTo(data) : 0;
}

} // namespace

TDODaBancoPine::TDODaBancoPine(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Nome = u"Pine"_s;
    Numero = 643;
    Digito = 2;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 6;
    TamanhoCarteira = 3;
    CorrespondenteBradesco = false;
}

QString TDODaBancoPine::TextoLocalPagamento()
{
    return CorrespondenteBradesco ? u"Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso"_s
                                  : u"Canais eletrônicos, agências ou correspondentes bancários de todo o BRASIL"_s;
}

QString TDODaBancoPine::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    CalcDigito.MultiplicadorInicial = 1;
    CalcDigito.MultiplicadorFinal = 2;
    CalcDigito.MultiplicadorAtual = 2;
    CalcDigito.FormulaDigito = TDODaCalcDigFormula::frModulo10;
    CalcDigito.Documento = Cedente().Agencia() + titulo.Carteira() + titulo.NossoNumero();
    CalcDigito.Calcular();
    return QString::number(CalcDigito.DigitoFinal());
}

QString TDODaBancoPine::CodigoBarras44(const TDODaTitulo& titulo)
{
    TDODaTitulo& t = const_cast<TDODaTitulo&>(titulo);
    const TDODaCedente& c = Cedente();
    const QString texto = QString::number(Numero) + u'9' + CalcularFatorVencimento(titulo.Vencimento())
                          + IntToStrZero(CurrencyToCents(titulo.ValorDocumento()), 10)
                          + doda::PadLeft(OnlyNumber(c.Agencia()), TamanhoAgencia, u'0') + titulo.Carteira()
                          + doda::PadLeft(c.Operacao.right(7), 7, u'0') + titulo.NossoNumero()
                          + CalcularDigitoNossoNumero(t);
    return texto.left(4) + CalcularDigitoModulo11(texto) + texto.mid(4);
}

QString TDODaBancoPine::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.NossoNumero() + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoPine::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    return Cedente().Agencia() + u'/' + Cedente().CodigoCedente;
}

QString TDODaBancoPine::MontarNossoNumeroRemessa(TDODaTitulo& titulo)
{
    const QString nosso = Cedente().ResponEmissao == TDODaResponEmissao::tbCliEmite
                              ? titulo.NossoNumero() + CalcularDigitoNossoNumero(titulo)
                              : QString(11, u'0');
    return nosso + QString(16, u' ');
}

QString TDODaBancoPine::CodigoEmissaoRemessa(const TDODaTitulo&)
{
    return Cedente().ResponEmissao == TDODaResponEmissao::tbCliEmite ? u"D"_s : u"1"_s;
}

void TDODaBancoPine::LerNossoNumeroRetorno(const QString& linha, TDODaTitulo& titulo)
{
    titulo.SetNossoNumero(TDODaLinhaCNAB(linha).Alfa(63, 72));
}

QString TDODaBancoPine::SacadorAvalistaOuMensagem(const TDODaTitulo& titulo) const
{
    if (!Instrucao94(titulo))
        return titulo.Sacado().SacadoAvalista().NomeAvalista;
    return titulo.Mensagem.value(0);
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoPine::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Alfa(27, 46, c.CodigoCedente, u"Código da empresa"_s)
        .Alfa(47, 76, c.Nome, u"Nome da empresa"_s)
        .Fixo(77, 79, u"643"_s)
        .Alfa(80, 94, u"BANCO PINE"_s, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas = QStringList{Maiusculas(r.Texto())};
}

void TDODaBancoPine::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();

    QString codigoMulta = u"0"_s;
    qint64 multa = 0;
    if (titulo.PercentualMulta > 0) {
        if (titulo.CodigoMulta == TDODaCodigoMulta::cmValorFixo) {
            codigoMulta = u"1"_s;
            multa = RoundToEven(titulo.PercentualMulta * 100);
        } else {
            codigoMulta = u"2"_s;
            multa = RoundToEven(titulo.PercentualMulta * 10000);
        }
    }
    const qint64 diasMulta = titulo.PercentualMulta > 0 ? DiasDoVencimento(titulo, titulo.DataMulta) : 0;

    QString ocorrencia;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: ocorrencia = u"02"_s; break;
    case T::toRemessaConcederAbatimento: ocorrencia = u"04"_s; break;
    case T::toRemessaCancelarAbatimento: ocorrencia = u"05"_s; break;
    case T::toRemessaAlterarVencimento: ocorrencia = u"06"_s; break;
    case T::toRemessaProtestar: ocorrencia = u"09"_s; break;
    case T::toRemessaNaoProtestar: ocorrencia = u"10"_s; break;
    case T::toRemessaSustarProtesto: ocorrencia = u"18"_s; break;
    case T::toRemessaAlterarValorTitulo: ocorrencia = u"47"_s; break;
    default: ocorrencia = u"01"_s; break;
    }

    QString especie = titulo.EspecieDoc;
    const QString especieDoc = TrimCtrl(titulo.EspecieDoc);
    for (const Especie& e : kEspecies)
        if (especieDoc == QLatin1String(e.especie))
            especie = IntToStrZero(e.codigo, 2);

    const bool desconto = Positivo(titulo.ValorDesconto) && titulo.DataDesconto.isValid();

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Fixo(2, 3, c.TipoInscricao == TDODaPessoaCedente::pFisica ? u"01"_s : u"02"_s, u"Tipo de inscrição"_s)
        .Num(4, 17, OnlyAlphaNum(c.CNPJCPF()), u"CNPJ/CPF do cedente"_s)
        .Alfa(18, 37, c.CodigoCedente, u"Código da empresa"_s)
        .Alfa(38, 62, titulo.NumeroDocumento, u"Número do documento"_s)
        .Fixo(63, 89, MontarNossoNumeroRemessa(titulo), u"Nosso número"_s)
        .Fixo(90, 90, codigoMulta, u"Código da multa"_s)
        .Num(91, 103, multa, u"Multa"_s)
        .Num(104, 105, diasMulta, u"Dias da multa"_s)
        .Brancos(106, 107)
        .Fixo(108, 108, CodigoEmissaoRemessa(titulo), u"Emissão"_s)
        .Fixo(109, 110, ocorrencia, u"Ocorrência"_s)
        .Alfa(111, 120, titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero, u"Seu número"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Num(140, 142, Numero, u"Banco cobrador"_s)
        .Fixo(143, 147, u"00000"_s)
        .Alfa(148, 149, especie, u"Espécie do título"_s)
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Num(157, 158, titulo.Instrucao1.trimmed(), u"Instrução 1"_s)
        .Num(159, 160, titulo.Instrucao2.trimmed(), u"Instrução 2"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros de mora"_s)
        .Data(174, 179, desconto ? titulo.DataDesconto : QDate(), u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, sacado.Pessoa == TDODaPessoa::pFisica ? u"01"_s : u"02"_s, u"Tipo de inscrição do sacado"_s)
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF), u"CNPJ/CPF do sacado"_s)
        .Alfa(235, 264, sacado.NomeSacado, u"Nome do sacado"_s)
        .Brancos(265, 274)
        .Alfa(275, 314, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento, u"Endereço do sacado"_s)
        .Alfa(315, 326, sacado.Bairro, u"Bairro do sacado"_s)
        .AlfaDireita(327, 334, OnlyNumber(sacado.CEP), u"CEP do sacado"_s)
        .Alfa(335, 349, sacado.Cidade, u"Cidade do sacado"_s)
        .Alfa(350, 351, sacado.UF, u"UF do sacado"_s)
        .Alfa(352, 391, SacadorAvalistaOuMensagem(titulo), u"Sacador/avalista ou mensagem"_s)
        .Num(392, 393, titulo.DataProtesto().isValid() ? DiasDoVencimento(titulo, titulo.DataProtesto()) : 0,
             u"Dias de protesto"_s)
        .Fixo(394, 394, u"0"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));

    // The message lines left (the first went into the detail under instruction 94).
    const QStringList mensagens = Instrucao94(titulo) ? titulo.Mensagem.mid(1) : titulo.Mensagem;
    if (!mensagens.isEmpty()) {
        TDODaRegistroCNAB m = Registro(u"Mensagem CNAB 400"_s, 400);
        m.Fixo(1, 2, u"20"_s);
        for (int i = 0; i < 5; ++i)
            m.Alfa(3 + i * 69, 71 + i * 69, mensagens.value(i), u"Mensagem %1"_s.arg(i + 1));
        m.Brancos(348, 394).Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
        linhas.append(Maiusculas(m.Texto()));
    }

    if (!CorrespondenteBradesco && !avalista.NomeAvalista.trimmed().isEmpty()) {
        TDODaRegistroCNAB a = Registro(u"Sacador/avalista CNAB 400"_s, 400);
        a.Fixo(1, 1, u"5"_s)
            .Brancos(2, 121)
            .Fixo(122, 123, avalista.Pessoa == TDODaPessoa::pFisica ? u"01"_s : u"02"_s, u"Tipo de inscrição do avalista"_s)
            .Num(124, 137, OnlyAlphaNum(avalista.CNPJCPF), u"CNPJ/CPF do avalista"_s)
            .Alfa(138, 177, avalista.Logradouro + u' ' + avalista.Numero + u' ' + avalista.Complemento,
                  u"Endereço do avalista"_s)
            .Alfa(178, 189, avalista.Bairro, u"Bairro do avalista"_s)
            .Num(190, 197, avalista.CEP, u"CEP do avalista"_s)
            .Alfa(198, 212, avalista.Cidade, u"Cidade do avalista"_s)
            .Alfa(213, 214, avalista.UF, u"UF do avalista"_s)
            .Brancos(215, 394)
            .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
        linhas.append(Maiusculas(a.Texto()));
    }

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
                n.Brancos(de, de + 14).Zeros(de + 15, de + 79);
            }
        }
        n.Brancos(242, 394).Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
        linhas.append(n.Texto());
    }
}

void TDODaBancoPine::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Trailer CNAB 400"_s, 400);
    r.Fixo(1, 1, u"9"_s).Brancos(2, 394).Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(r.Texto());
}

// ---------------------------------------------------------------- CNAB 400 return

void TDODaBancoPine::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != 643)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do Banco Pine"_s);
    apoio::ConferirTrailer(linhas, boleto.NomeArqRetorno, false);

    const QString codigoEmpresa = h.Alfa(27, 46).trimmed();
    const QString nomeEmpresa = h.Alfa(47, 76).trimmed();
    boleto.NumeroArquivo = StrToIntDef(h.Alfa(109, 113).trimmed(), 0);
    boleto.DataArquivo = DataDe(h.Alfa(95, 96), h.Alfa(97, 98), h.Alfa(99, 100));
    const TDODaLinhaCNAB d(linhas.at(1), 1);
    const bool fisica = d.Alfa(2, 3) == u"01"_s;
    const QString documento = fisica ? d.Alfa(7, 17) : d.Alfa(4, 17);

    ValidarCedenteRetorno(QString(), QString(), documento, false);
    if (!boleto.LeCedenteRetorno && codigoEmpresa != cedente.CodigoCedente.trimmed())
        throw platform::Exception(u"Código da Empresa do arquivo inválido "_s + codigoEmpresa + u" c:"_s
                                  + cedente.CodigoCedente);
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
        t.NumeroDocumento = l.Alfa(38, 62);
        t.SeuNumero = l.Alfa(117, 126);
        t.SetCarteira(l.Alfa(83, 85));
        t.EspecieDoc = u"OU"_s;
        const int especie = StrToIntDef(l.Alfa(174, 175), 0);
        for (const Especie& e : kEspecies)
            if (e.codigo == especie)
                t.EspecieDoc = QLatin1String(e.especie);
        LerNossoNumeroRetorno(linha, t);
        const QString caracteristica = l.Alfa(108, 108);
        t.CaracTitulo = caracteristica == u"1"_s   ? TDODaCaracTitulo::tcSimples
                        : caracteristica == u"2"_s ? TDODaCaracTitulo::tcVinculada
                        : caracteristica == u"3"_s ? TDODaCaracTitulo::tcCaucionada
                                                   : TDODaCaracTitulo::tcDireta;
        t.SetValorDocumento(l.Valor(153, 165));
        t.ValorAbatimento = l.Valor(228, 240);
        t.ValorDesconto = l.Valor(241, 253);
        t.ValorPago = l.Valor(254, 266);
        const platform::Currency mora = l.Valor(267, 279);
        t.ValorMoraJuros = mora.toDouble();
        t.ValorRecebido = t.ValorPago + mora;
        if (l.Alfa(147, 148) != u"00"_s)
            t.SetVencimento(DataDe(l.Alfa(147, 148), l.Alfa(149, 150), l.Alfa(151, 152)));
        if (l.Alfa(386, 387) != u"00"_s)
            t.DataCredito = DataDe(l.Alfa(386, 387), l.Alfa(388, 389), l.Alfa(390, 391));
        const int ocorrencia = StrToIntDef(l.Alfa(109, 110), 0);
        t.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(ocorrencia);
        t.DataOcorrencia = DataDe(l.Alfa(111, 112), l.Alfa(113, 114), l.Alfa(115, 116));
        if (ocorrencia == 3 || ocorrencia == 15 || ocorrencia == 16) {
            for (int coluna = 378; coluna <= 386; coluna += 2) {
                const QString codigo = l.Alfa(coluna, coluna + 1);
                const int motivo = StrToIntDef(codigo, 0);
                if (motivo > 0)
                    apoio::AdicionarMotivo(t, codigo, DescricaoMotivoRejeicao(t.OcorrenciaOriginal().Tipo, motivo));
            }
        }
    }
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoPine::CodigoParaTipoOcorrencia(int codigo)
{
    if (codigo == 1)
        return T::toRetornoRegistroConfirmado;
    return apoio::TipoDe(kPineOcorrencias, codigo, T::toTipoOcorrenciaNenhum);
}

QString TDODaBancoPine::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return apoio::CodigoDe(kPineOcorrencias, tipo, QString());
}

QString TDODaBancoPine::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const QString codigo = TipoOcorrenciaParaCodigo(tipo);
    return codigo.isEmpty() ? QString() : apoio::TextoDe(kPineOcorrencias, codigo.toInt());
}

QString TDODaBancoPine::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    QString texto;
    switch (tipo) {
    case T::toRetornoBaixaRejeitada: texto = apoio::TextoDe(kPineBaixaRejeitada, motivo); break;
    case T::toRetornoInstrucaoRejeitada: texto = apoio::TextoDe(kPineInstrucaoRejeitada, motivo); break;
    case T::toRetornoRegistroRecusado: texto = apoio::TextoDe(kPineRegistroRecusado, motivo); break;
    default: break;
    }
    return texto.isEmpty() ? apoio::OutrosMotivos(motivo) : texto;
}

} // namespace doda
