namespace AlpacaGame {}
