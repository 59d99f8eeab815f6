-- What a test's Lua text can use. The text runs as a coroutine that the game resumes once a frame, so it reads from
-- top to bottom. Expectations may also stand in callbacks; waiting may not. The first failure ends the test.
--
-- Whoever runs the test provides the global `harness`: `folder`, where screenshots, signals and events lie, and
-- `report(failure)`, which hears once how the test ended.

local patience_seconds = 100
local running

local function finish(failure)
    if running then
        running = nil
        harness.report(failure)
    end
end

-- Fails at the line that called the expectation, also when a callback's error would only be logged.
local function fail(message, note)
    local _, located = pcall(error, note and message .. " (" .. tostring(note) .. ")" or message, 4)
    finish(located)
    error(located, 0)
end

local function describe(value, depth)
    if type(value) == "string" then
        return '"' .. value:gsub("%c", function(c) return "\\" .. c:byte() end) .. '"'
    elseif type(value) ~= "table" or depth == 5 then
        return tostring(value)
    end
    local fields = {}
    for key, field in pairs(value) do
        fields[#fields + 1] = tostring(key) .. " = " .. describe(field, (depth or 0) + 1)
    end
    table.sort(fields)
    return "{" .. table.concat(fields, ", ") .. "}"
end

local function equal(a, b)
    if type(a) ~= "table" or type(b) ~= "table" or a == b then return a == b end
    for key, value in pairs(a) do
        if not equal(value, b[key]) then return false end
    end
    for key in pairs(b) do
        if a[key] == nil then return false end
    end
    return true
end

-- Expectations. A `note` is added to the failure, to tell the rows of a table apart.

function expect(condition, note)
    if not condition then fail("expected a true value, got " .. tostring(condition), note) end
end

-- Tables are compared by content: expect_equal({sapp.get_screen_size()}, {320, 240}).
function expect_equal(actual, expected, note)
    if not equal(actual, expected) then fail("expected " .. describe(expected) .. ", got " .. describe(actual), note) end
end

function expect_near(actual, expected, tolerance, note)
    if type(actual) ~= "number" or not (math.abs(actual - expected) <= (tolerance or 1e-4)) then
        fail("expected about " .. expected .. ", got " .. describe(actual), note)
    end
end

-- `call(...)` must raise exactly `message`.
function expect_error(message, call, ...)
    local succeeded, raised = pcall(call, ...)
    if succeeded or raised ~= message then
        fail("expected the error " .. describe(message) .. ", got " .. (succeeded and "none" or describe(raised)))
    end
end

-- Defines the global function `name`, which returns `result`, and gives the list that its calls go into: each is the
-- list of its arguments.
function record(name, result)
    local calls = {}
    _G[name] = function(...)
        calls[#calls + 1] = {...}
        return result
    end
    return calls
end

-- Waiting.

function wait_frames(count)
    for _ = 1, count or 1 do coroutine.yield() end
end

-- Asks `condition` once a frame, and gives its first true result.
function wait_until(condition, note)
    local deadline = os.time() + patience_seconds
    local result = condition()
    while not result do
        if os.time() > deadline then fail("waited in vain", note) end
        coroutine.yield()
        result = condition()
    end
    return result
end

-- Waits until the test's C++ side has called `signal(name)`.
function wait_for_signal(name)
    local path = harness.folder .. name .. ".signal"
    wait_until(function() return os.remove(path) end, "for the signal " .. name)
end

-- Lets the present state be drawn, and saves it for the C++ side's `screenshot(name)`.
function screenshot(name)
    wait_frames(1)
    sapp.screenshot_png(harness.folder .. name .. ".png")
end

-- The device, under the launcher only.

-- Hands event lines to the launcher, and returns in the next frame, before which they are delivered up to a "wait".
-- No frame runs in the background, so a round trip is one call: send("background", "foreground").
function send(...)
    local function quoted(text) return "'" .. text:gsub("'", [['\'']]) .. "'" end
    local lines = table.concat({...}, "\n") .. "\n"
    assert(os.execute("printf %s " .. quoted(lines) .. " >> " .. quoted(harness.folder .. "events")) == 0)
    wait_frames(1)
end

-- One step of a finger, by default the first: touch("down", 10, 20).
function touch(phase, x, y, id)
    send(table.concat({"touch", phase, id or 0, x, y}, " "))
end

function tap(x, y)
    touch("down", x, y)
    touch("up", x, y)
end

-- Moves a finger in a straight line, a step a frame, and lifts it.
function drag(from_x, from_y, to_x, to_y, steps)
    steps = steps or 4
    touch("down", from_x, from_y)
    for step = 1, steps do
        touch("move", from_x + (to_x - from_x) * step / steps, from_y + (to_y - from_y) * step / steps)
    end
    touch("up", to_x, to_y)
end

-- Running a test.

function resume_test()
    local test = running
    if not test then return end
    local succeeded, failure = coroutine.resume(test)
    if not succeeded then
        finish(tostring(failure))
    elseif coroutine.status(test) == "dead" then
        finish()
    end
end

function start_test(text, chunk_name)
    local body, syntax_error = loadstring(text, chunk_name)
    running = coroutine.create(body or function() error(syntax_error, 0) end)
    resume_test()
end

gscript.set_engine_name_script("appclient_script")
gscript.add_script(gscript.FUNCTION_UPDATE, "resume_test")
