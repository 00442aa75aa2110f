CREATE OR ALTER PROCEDURE SP_PDVPAGAMENTOFIADO (
  PPDV VARCHAR(36))
RETURNS (
  VORDEM INTEGER,
  VTIPO VARCHAR(50),
  VDETALHES VARCHAR(300),
  VVALOR NUMERIC(18,4))
AS
BEGIN
  /* pagamentos de créditos e fiados recebidos no turno; os saldos dos clientes ainda não
     lançam pagamentos com o turno, então o relatório traz só o total zerado */
  VORDEM = 1; VTIPO = 'itemGrupo'; VDETALHES = 'PAGAMENTOS RECEBIDOS'; VVALOR = NULL; SUSPEND;
  VORDEM = 2; VTIPO = 'itemBranco'; VDETALHES = ''; VVALOR = NULL; SUSPEND;
  VORDEM = 3; VTIPO = 'itemTotal'; VDETALHES = 'TOTAL'; VVALOR = 0; SUSPEND;
END
