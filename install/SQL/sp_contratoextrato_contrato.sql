CREATE OR ALTER PROCEDURE SP_CONTRATOEXTRATO_CONTRATO (
  PPES_UUID VARCHAR(36),
  PINICIO DATE,
  PFIM DATE)
RETURNS (
  VDESCRICAO VARCHAR(200),
  VVALOR NUMERIC(18,4),
  VTIPO VARCHAR(30))
AS
BEGIN
  /* repasses ao proprietário no período: os contratos ainda não fazem parte desta estrutura */
  EXIT;
END
