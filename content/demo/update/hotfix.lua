-- Boot hot-fix: run by the shell before any game script, in the global table.
DEMO_BOOT_HOTFIX = "applied before the game started"
Log.Info("demo: boot hot-fix ran")
